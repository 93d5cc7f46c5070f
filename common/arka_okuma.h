#pragma once
// A one-row read that can take long on a large book: a grid's row count, a
// report's totals. It runs first on the program's connection for a few
// milliseconds, so that a small book answers at once. A read that needs more
// is stopped there and runs again in a worker thread, on a read-only
// connection of its own to the book, while the window goes on; its row comes
// back through `hazir` between turns of the event loop. When this
// connection has written to the book meanwhile (or another has), the row is
// read again, so that it holds for the book as it is when it arrives.
//
// The worker's connection only reads: a write of the program waits at most
// for the end of the read (the connection's busy timeout), and a read that
// the engine refuses comes back through `basarisiz` with the Turkish
// explanation.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>
#include <utility>

// This connection's changes and the book's data version (every connection's
// commits): while neither moves, what was read before still holds.
std::pair<qint64, unsigned> degisiklik_durumu();

class arka_okuma : public QObject {
    Q_OBJECT
public:
    explicit arka_okuma(QObject* ust = nullptr);
    ~arka_okuma() override;
    arka_okuma(const arka_okuma&) = delete;
    arka_okuma& operator=(const arka_okuma&) = delete;

    // Starts the read of the first row of `sql` (a read that is still
    // running is stopped first). True when the row is there already
    // (satir(); empty when the statement gives no row); false when it comes
    // later through `hazir` or `basarisiz`. Throws veritabani_hatasi when the
    // program's connection refuses the statement. `arkada`: straight to the
    // worker (a read known to be long, such as the sums of rows whose count
    // went there).
    bool baslat(const QString& sql, const QVariantList& degerler, bool arkada = false);
    // Waits for a read that runs in the worker; its `hazir` or `basarisiz`
    // is sent before this returns.
    void bekle();
    // Stops a read that is still running; nothing is sent for it.
    void durdur();
    bool suruyor() const { return bool(is_); }
    // The row's values, in column order.
    const QVariantList& satir() const { return satir_; }

    // How long a read may run on the program's connection before it goes to
    // the worker; below zero, every read goes to the worker at once (the
    // tests choose: every read at once, or every read in the worker).
    static void sure_siniri_ayarla(qint64 ms);

Q_SIGNALS:
    void hazir();
    void basarisiz(const QString& mesaj, int kod);

private:
    struct is;
    void iscini_baslat();
    void teslim_al(const std::shared_ptr<is>& w);

    QString sql_;
    QVariantList degerler_;
    std::shared_ptr<is> is_;
    quint64 nesil_ = 0; // which worker's outcome counts
    QVariantList satir_;
    std::pair<qint64, unsigned> durum_{-1, 0};
};
