#pragma once
// The preview of a printed report: opens at once on its first page, whatever
// the report's size, and draws only the page on screen. Meanwhile the pages
// are counted between turns of the event loop; until they are, the page
// line reads "Sayfa N / …". Page navigation, zoom, "Yazdır" (Qt's print
// dialog, which also writes a PDF file) and "Kapat"; Esc does what "Kapat"
// does.
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QStyle>
#include <QTimer>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class rapor_sayfalayici;

class rapor_onizleme : public QDialog {
    Q_OBJECT
public:
    rapor_onizleme(rapor_sayfalayici* s, const QString& baslik, QWidget* ust);
    ~rapor_onizleme() override;

    // The name the print dialog proposes for a PDF file, without "/" (empty:
    // the template's title).
    void belge_adi_ayarla(const QString& ad) { belge_adi_ = ad; }

    int sayfa() const { return sayfa_; }
    void sayfaya_git(int no);
    // Pictures of pages drawn so far (tests: only the pages shown are drawn).
    int cizilen_resim() const { return cizilen_; }
    // The picture of page `no` at `olcek` screen pixels per unit.
    QImage sayfa_resmi(int no, qreal olcek, qreal dpr = 1);

    QToolButton *ilk_dugmesi, *onceki_dugmesi, *sonraki_dugmesi, *son_dugmesi;
    QSpinBox* sayfa_kutusu;
    QLabel* sayfa_etiketi;
    QComboBox* yakinlik_kutusu;
    QPushButton *yazdir_dugmesi, *kapat_dugmesi;

    // Tests: replaces Qt's print dialog; it sets up the printer and answers
    // whether to print. An empty function brings the real dialog back.
    static void yazdirma_diyalogu_ayarla(std::function<bool(QPrinter*)> d);
    // What a finished print says: where the PDF went, or which printer took
    // the report, in the words of the export's message.
    static QString yazdirma_mesaji(const QString& baslik, const QPrinter& y);

public Q_SLOTS:
    void yazdir();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class gorunum;
    // The constructor's steps.
    void pencereyi_kur(const QString& baslik);
    QToolButton* arac_dugmesi(QHBoxLayout* cubuk, QStyle::StandardPixmap simge, const QString& ipucu, const QString& ad);
    void sayfa_dugmelerini_kur(QHBoxLayout* cubuk);
    void yakinlik_dugmelerini_kur(QHBoxLayout* cubuk);
    void cikti_dugmelerini_kur(QHBoxLayout* cubuk);
    void gorunumu_kur();
    void yerlesimi_kur(QHBoxLayout* cubuk);
    void olaylari_bagla();
    void sayimi_baslat();
    void boyutlandir(QWidget* ust);

    void say_adimi();
    void guncelle();
    qreal olcek() const;
    void yakinlik_degisti();
    void yakinlastir(int yon);

    rapor_sayfalayici* s_;
    QString baslik_;
    QString belge_adi_;
    QToolButton *uzak_dugmesi_ = nullptr, *yakin_dugmesi_ = nullptr;
    QScrollArea* alan_ = nullptr;
    gorunum* gorunum_ = nullptr;
    QTimer sayac_;
    int sayfa_ = 0;
    int cizilen_ = 0;
    bool yaziliyor_ = false;
    // The picture of the page on screen, and what it was drawn for.
    QImage resim_;
    int resim_sayfasi_ = -1;
    qreal resim_olcegi_ = 0;
    int resim_toplami_ = -2;
};
