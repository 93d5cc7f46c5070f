#pragma once
// A grid model over a kayit_kaynagi that holds only a window of the result:
// it knows the row count (so the scroll bar spans every row) and reads rows
// by pages of sayfa_boyu around what the grid asks for, keeping at most
// en_fazla_sayfa pages in memory. Pages are found by the order's values
// (keyset): the page after a known page starts after its last row's values,
// the page before one ends before its first row's values, the last page is
// read from the end in the reverse order, and only a jump far from every
// known page counts rows from the nearer end. Over a large result the model
// also walks the order's values in the background, a slice of about 8 ms
// at a time between turns of the event loop, and notes where every page
// ends; once that walk is done, a jump anywhere reads its page directly.
// The row count of a large result is made in the background (arka_okuma.h):
// the first page shows at once with as many rows as it holds, and when the
// count arrives the rows grow to it over a few turns of the event loop (the
// grid's own bookkeeping of millions of new rows would stall the window if
// done at once), the scroll bar with them; the walk starts then.
// Money columns (INTEGER ten-thousandths) and ISO dates are shown in the
// regional formats.
//
// A source is read in full order (kayit_kaynagi::siralama_terimleri): its
// named order, or without one its search field's and its unique key. A
// source with a LIMIT (the panel's 50-row listing) is read at once.
#include "common/arka_okuma.h"
#include "common/kayit_kaynagi.h"
#include "common/satir_okuyucu.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <memory>

struct sqlite3_stmt;

class sorgu_modeli : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int sayfa_boyu = 128;
    static constexpr int en_fazla_sayfa = 48;

    explicit sorgu_modeli(QObject* ust = nullptr);

    // Runs the source: its first page and, when that is full, its row count
    // (which a large result sends after, sayim_bitti). Throws
    // veritabani_hatasi when the database refuses it (the model then keeps
    // its previous rows).
    void kaynak_ayarla(const kayit_kaynagi& kaynak);
    // Runs the current source again (keeps it when it is empty).
    void yenile();
    // Shows no rows and holds `kaynak` as the source without running it (a
    // read that failed: the previous rows must not stay, and a refresh or a
    // new order runs the intended query).
    void bosalt(const kayit_kaynagi& kaynak);
    const kayit_kaynagi& kaynak() const { return plan_.kaynak; }
    // Lets go of the rows and the source: the grid is empty.
    void clear();

    // Column captions and the fields they show, in grid order.
    void sutun_ekle(const QString& alan, const QString& baslik, hucre_bicimi bicim = hucre_bicimi::metin);
    QString sutun_alani(int sutun) const;

    // The value of `alan` in `satir` (raw, as the database holds it); reads
    // the row's page when it is not in memory. Invalid when the row or the
    // field does not exist or its page could not be read (a page that failed
    // is not read again until the source is set or refreshed).
    QVariant deger(int satir, const QString& alan) const;
    // The place of the first row whose `alan` holds `aranan` (a field of the
    // source's table, such as "musterino"), found by counting the rows
    // before it; -1 without one. Throws veritabani_hatasi when the database
    // refuses the search (a source read page by page from the start reports
    // a page it can't read by okuma_hatasi instead). A count still being
    // made is waited for first.
    int satir_bul(const QString& alan, const QVariant& aranan);
    // Rows held in memory now.
    int bellekteki_satir_sayisi() const;
    // Whether the background walk has noted where every page ends (or the
    // result is small enough not to need it).
    bool sayfa_sinirlari_hazir() const { return !merdiven_.isActive(); }
    // Whether the row count is final (else the rows are those of the first
    // page until the count arrives).
    bool sayim_hazir() const { return !sayici_ && !buyume_.isActive(); }
    // Waits for a count being made in the background.
    void sayim_bekle();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A page could not be read (the Turkish message); its rows show empty.
    // Sent once per source until it is set or refreshed again.
    void okuma_hatasi(const QString& mesaj);
    // The count made in the background has arrived (rowCount() holds it).
    void sayim_bitti();

private:
    // Rows of cells packed into one buffer, one after another: for each cell
    // a type byte and its value (eight bytes for a number, a length and the
    // bytes for a text), and where each cell starts. A value becomes a
    // QVariant only when it is read, so that a page costs a few allocations
    // instead of one or two per cell.
    class hucre_deposu {
    public:
        // Appends the current row of a stepped statement, `sutun` cells.
        void satir_ekle(sqlite3_stmt* st, int sutun);
        // Appends row `satir` of another store of `sutun` cells a row.
        void satir_ekle(const hucre_deposu& d, int satir, int sutun);
        QVariant deger(qsizetype hucre) const;
        // Empties the store, keeping its memory for the next rows.
        void bosalt()
        {
            veri_.truncate(0);
            konum_.resize(0);
        }

    private:
        QByteArray veri_;
        QList<quint32> konum_;
    };
    struct sayfa {
        hucre_deposu hucreler; // rows one after another, every column
        int satir = 0;
        quint64 kullanim = 0;
    };
    // One stretch of the rows after a row: conditions on the order's values
    // that an index answers, read in the order from term `siradan` on.
    struct bolum {
        QStringList kosullar;
        QVariantList degerler;
        int siradan = 0;
    };
    // A read: the rows appended to `hucreler`; false with the message on failure.
    struct okunan {
        hucre_deposu hucreler;
        int satir = 0;
        QString hata;
        int kod = 0;
    };

    // A statement with its values.
    struct deyim {
        QString sql;
        QVariantList degerler;
    };
    // How a source is read: its order's terms and whether pages are found by
    // the order's values, which then lead every row read.
    struct plan {
        kayit_kaynagi kaynak;
        QList<siralama_terimi> terimler;
        bool anahtarli = false;
        // The source's rows with more conditions, in the order from term
        // `siradan` on (reversed when `ters`), `limit` of them after `atla`.
        deyim sorgu(const QStringList& ek_kosullar, const QVariantList& ek_degerler, int siradan, bool ters, int limit,
                    qint64 atla, bool yalniz_anahtar = false) const;
    };

    deyim sorgu(const QStringList& ek_kosullar, const QVariantList& ek_degerler, int siradan, bool ters, int limit,
                qint64 atla) const
    {
        return plan_.sorgu(ek_kosullar, ek_degerler, siradan, ters, limit, atla);
    }
    bool oku(const deyim& d, okunan& o) const;
    QList<bolum> sonraki_bolumler(const QVariantList& anahtar, bool ters) const;
    bool anahtarla_oku(const QVariantList& anahtar, bool ters, int adet, okunan& o) const;
    const sayfa* sayfa_getir(int no) const;
    bool sayfa_oku(int no, okunan& o) const;
    void sayfa_koy(int no, okunan&& o) const;
    QVariantList anahtar_degerleri(const hucre_deposu& hucreler, int satir) const;
    int sayfa_uzunlugu(int no) const;
    // Sends okuma_hatasi once: that rows could not be read, and why.
    void hata_bildir(const QString& ayrinti) const;
    void merdiven_adimi();
    void merdiveni_baslat();
    void sayim_geldi();
    void buyume_adimi();
    // The rows of the result: its count when known, else the rows shown.
    int toplam_satir() const { return sayilan_satir_ >= 0 ? sayilan_satir_ : satir_sayisi_; }

    struct sutun {
        QString alan, baslik;
        hucre_bicimi bicim;
    };
    QList<sutun> sutunlar_;
    plan plan_;
    const kayit_kaynagi& kaynak_ = plan_.kaynak;
    const QList<siralama_terimi>& terimler_ = plan_.terimler;
    int anahtar_sutunu_ = 0;    // the order's values lead every row
    int sutun_sayisi_ = 0;      // columns of a row, the order's values included
    int satir_sayisi_ = 0;      // the rows the grid knows (rowCount)
    int sayilan_satir_ = -1;    // the count of the result once it is known
    int buyume_parcasi_ = 0;    // rows added in one turn while the rows grow
    QHash<QString, int> kayit_sirasi_;
    // The row count and what it was counted for, reused by a new order of
    // the same rows while nothing has been written since.
    struct sayim {
        QString secim;
        QVariantList degerler;
        std::pair<qint64, unsigned> durum{-1, 0}; // degisiklik_durumu()
        int satir = 0;
    } sayim_;
    // The count being made in the background; null when the count is known.
    std::unique_ptr<arka_okuma> sayici_;
    QTimer buyume_;

    mutable QHash<int, sayfa> sayfalar_;
    mutable QSet<int> okunamayan_; // pages whose read failed
    mutable QHash<int, QVariantList> ilk_anahtar_, son_anahtar_;
    mutable quint64 saat_ = 0;
    mutable bool hata_bildirildi_ = false;

    // The background walk: how many rows it has passed and the values of the
    // last one.
    QTimer merdiven_;
    qint64 merdiven_konumu_ = 0;
    QVariantList merdiven_anahtari_;
};
