/*
 * Runs the start-up splash and its steps. yukle sets the database path, takes the single-instance
 * lock beside the data, clears half-made copies and tidies the files beside the book; it returns
 * false when start-up must stop. baslat then starts two timers. After 250 ms the bar reaches 50.
 * After 500 ms a pending rebuild is offered or done, and unless the book is damaged or the day's
 * backup exists, a backup copy starts in the background. devret then starts a 1.5 s timer whose
 * step opens the main window, starts any deferred check, emits bitti and deletes the splash.
 */
#include "shell/frm_starterbox.h"

#include "platform/kitap_yanlari.h"
#include "platform/kopya_surucusu.h"
#include "platform/tek_kopya.h"
#include "common/ayarlar.h"
#include "common/ui/ilerleme_cercevesi.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "shell/core/gunluk_yedek.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Holds the single-instance lock for the rest of the run. calisan_kopya_kilidi hands it out, and
// it is null until yukle has taken it.
std::unique_ptr<tek_kopya_kilidi> g_kilit;

// The choice between the tables' values and the newest sound backup, when
// indexes and tables disagree on some rows.
QString celiski_sorusu(const bozukluk_kaydi& k)
{
    return celiski_metni(k, QStringLiteral("\nEvet: veritabanı tablolarındaki değerlerle yeniden kurulur; bozuk dosya "
                                           "Kurtarma klasöründe saklanır. Yukarıdaki kayıtları sonra gözden geçirin.\n"
                                           "Hayır: veritabanı olduğu gibi kalır ve salt okunur açılır; en yeni sağlam "
                                           "yedeği Ayarlar > Yedekleme > \"Yedekten Geri Yükle\" (Pirvaska) ile geri "
                                           "yükleyin. Bu soru, veritabanı değişene dek her açılışta yeniden sorulur.\n"))
        + QStringLiteral("\n\nVeritabanı tablolarındaki değerlerle yeniden kurulsun mu?");
}

// A copy of the book that goes on after the splash has closed (its check
// runs while the program is used): what it found is told when it ends.
void arka_planda_calistir(std::unique_ptr<vt_kopyasi> is, bool onarimdan_sonra,
                          const std::function<void(kopya_surucusu*)>& baglayici = {})
{
    // The driver is parented to the application object, so it outlives the splash that started it;
    // its own bitti handler schedules its deletion.
    auto* kopya = new kopya_surucusu(std::move(is), QCoreApplication::instance());
    // The optional hook connects to the driver's signals before baslat is called, so no signal is
    // missed.
    if (baglayici)
        baglayici(kopya);
    QObject::connect(kopya, &kopya_surucusu::bitti, kopya, [kopya, onarimdan_sonra](bool basarili) {
        // Only a successful full integrity check is recorded through tam_denetim_yapildi.
        if (basarili && kopya->is().denetimi() == vt_kopyasi::denetim::butunluk)
            tam_denetim_yapildi();
        const QString bildirim = kopya_sonucu_bildirimi(kopya->is(), onarimdan_sonra);
        kopya->deleteLater();
        // An empty notice means there is nothing to report; otherwise it is shown after the driver
        // has been scheduled for deletion.
        if (!bildirim.isEmpty())
            hata_goster(bildirim);
    });
    kopya->baslat();
}

class splash_govdesi : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, renk::acilis_ust);
        g.setColorAt(1, renk::acilis_alt);
        p.fillRect(rect(), g);
        p.setPen(renk::acilis_yazisi);
        QFont f(QStringLiteral("DejaVu Sans"), 26, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(20, 8, width() - 40, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarsolin"));
        QFont k(QStringLiteral("DejaVu Sans"), 9);
        p.setFont(k);
        p.setPen(renk::acilis_alt_yazisi);
        p.drawText(QRect(22, 54, width() - 40, 20), Qt::AlignLeft, QStringLiteral("Cari Hesap Takip Programı"));
    }
};
} // namespace

tek_kopya_kilidi* calisan_kopya_kilidi() { return g_kilit.get(); }

frm_starterbox::frm_starterbox(std::function<bool()> ana_pencereyi_ac) : ana_pencereyi_ac_(std::move(ana_pencereyi_ac))
{
    setObjectName(QStringLiteral("frm_starterbox"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    // The sizes are given in twips: 6585/15 = 439 and 2655/15 = 177 pixels.
    setFixedSize(6585 / 15, 2655 / 15);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    auto* serit = new QWidget(this);
    serit->setObjectName(QStringLiteral("Picture4"));
    serit->setAutoFillBackground(true);
    serit->setStyleSheet(QStringLiteral("background: %1;").arg(renk::acilis_seridi.name()));
    serit->setFixedHeight(24);
    auto* sy = new QVBoxLayout(serit);
    sy->setContentsMargins(8, 0, 8, 0);
    Label22 = new QLabel(QStringLiteral("Program Başlatılıyor..."), serit);
    Label22->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(renk::acilis_yazisi.name()));
    sy->addWidget(Label22);
    y->addWidget(serit);

    auto* govde = new splash_govdesi;
    govde->setObjectName(QStringLiteral("Picture1"));
    auto* gy = new QVBoxLayout(govde);
    // The 80 px top margin keeps the version label below the painted name and subtitle, which end
    // at y 74.
    gy->setContentsMargins(20, 80, 20, 12);
    Label1 = new QLabel(QStringLiteral("Professional Version 4.1.3"), govde);
    Label1->setStyleSheet(QStringLiteral("color: %1;").arg(renk::acilis_yazisi.name()));
    Label2 = new QLabel(QStringLiteral("Yükleniyor..."), govde);
    Label2->setStyleSheet(QStringLiteral("color: %1;").arg(renk::acilis_alt_yazisi.name()));
    ProgressBar1 = new QProgressBar(govde);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(12);
    gy->addWidget(Label1);
    gy->addStretch(1);
    gy->addWidget(Label2);
    gy->addWidget(ProgressBar1);
    y->addWidget(govde, 1);

    // Timer3 (250 ms) and Timer2 (500 ms) both start in baslat, and each stops itself at its first
    // timeout. Only devret starts Timer1 (1500 ms).
    Timer3 = new QTimer(this);
    Timer3->setInterval(250);
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1500);
    connect(Timer3, &QTimer::timeout, this, &frm_starterbox::adim_timer3);
    connect(Timer2, &QTimer::timeout, this, &frm_starterbox::adim_timer2);
    connect(Timer1, &QTimer::timeout, this, &frm_starterbox::adim_timer1);
}

frm_starterbox::~frm_starterbox() = default;

bool frm_starterbox::yukle()
{
    veritabani_yolu_ayarla(varsayilan_veritabani_yolu());
    const QFileInfo dosya(veritabani_yolu());
    // A missing path or a hidden file stops the start before the lock is taken.
    if (!dosya.isFile() || dosya.isHidden()) {
        hata_goster(QStringLiteral("Veritabanına bağlantı kurulamıyor. Lütfen data klasöründe veri dosyasının "
                                   "olup olmadıgını kontrol ediniz."));
        return false;
    }
    // The lock lies beside the database, so every start on the same data
    // meets it, whatever its environment.
    auto kilit = std::make_unique<tek_kopya_kilidi>(QStringLiteral("Tarsolin"), veri_klasoru());
    switch (kilit->al()) {
    case tek_kopya_kilidi::sonuc::alindi:
        break;
    case tek_kopya_kilidi::sonuc::baska_kopya:
        // Another instance already holds the lock: the start stops with no message here.
        return false;
    case tek_kopya_kilidi::sonuc::hata:
        hata_goster(QStringLiteral("Program başlatılamadı: veritabanının bulunduğu Data klasöründe kilit dosyası "
                                   "oluşturulamıyor (%1).\nLütfen Data klasörüne yazma izniniz olduğunu ve diskte "
                                   "yer bulunduğunu kontrol ediniz.")
                        .arg(kilit->hata()));
        return false;
    }
    // The lock is kept in g_kilit only when it was taken; in the other cases the local object is
    // destroyed on return.
    g_kilit = std::move(kilit);
    // Copies that a killed run left half-made are of no use to anyone.
    yarim_kopyalari_temizle_baslangicta();
    // What lies beside the book is looked at before anything reads it; a
    // book left with another program's journal is checked first, in full.
    yan_dosya_sonucu yan;
    {
        // The braces end the notice's lifetime as soon as the work returns, before any message
        // below is shown.
        ilerleme_bildirimi bildirim(this, QStringLiteral("Veritabanı denetleniyor.\nLütfen bekleyiniz..."));
        yan = kitap_yanlarini_duzenle(veritabani_yolu(), en_yeni_gunluk_yedek(),
                                      [&](int yapilan, int toplam) { bildirim.ilerle(yapilan, toplam); });
    }
    // ret stops the start, bildirim warns and goes on, and any other result goes on silently.
    if (yan.t == yan_dosya_sonucu::tur::ret) {
        hata_goster(yan.metin);
        return false;
    }
    if (yan.t == yan_dosya_sonucu::tur::bildirim)
        uyari_goster(yan.metin);
    ProgressBar1->setValue(25);
    return true;
}

void frm_starterbox::baslat()
{
    // Centres the splash on the available area of its screen; this is skipped when no screen is
    // known.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    Timer3->start();
    Timer2->start();
}

void frm_starterbox::adim_timer3()
{
    ProgressBar1->setValue(50);
    Timer3->stop();
}

void frm_starterbox::adim_timer2()
{
    // Stopped first, so the long work below runs only once, even while dialogs keep the event loop
    // turning.
    Timer2->stop();
    ProgressBar1->setValue(75);
    // The rebuild runs before the damage record is read here. A successful rebuild deletes the
    // record, so the book then goes on to the backup step.
    const bool onarildi = yeniden_kur();
    if (bozukluk_kaydi_oku()) {
        // A damaged book opens read-only: a copy of it would not be kept.
        devret();
        return;
    }
    if (gunun_yedegi_var()) {
        // The day's backup exists: the book is checked through a copy once
        // the main window is up, while the program is used; in full after a
        // rebuild or a restore.
        denetim_bekliyor_ = true;
        onarildi_ = onarildi;
        tam_denetim_ = onarildi || tam_denetim_istendi();
        devret();
        return;
    }
    // The copy runs on a thread of its own; the bar follows the bytes from 75
    // to 100, and the main window comes once they are copied, while the
    // copy is checked.
    arka_planda_calistir(gunun_yedegi_isi(), onarildi, [this](kopya_surucusu* k) {
        // The copy's percentage fills the bar's last quarter: 40% copied gives 75 + 40/4 = 85.
        connect(k, &kopya_surucusu::ilerledi, this, [this, k] { ProgressBar1->setValue(75 + k->is().kopya_yuzdesi() / 4); });
        // The main window follows the end of copying, not the end of the check, which goes on in
        // the background.
        connect(k, &kopya_surucusu::kopyalandi, this, &frm_starterbox::devret);
    });
}

bool frm_starterbox::yeniden_kur()
{
    std::optional<bozukluk_kaydi> kayit = bozukluk_kaydi_oku();
    // With no record, or a record of kind diger, the book is left as it is.
    if (!kayit || kayit->t == bozukluk_kaydi::tur::diger)
        return false;
    const bool celiski = kayit->t == bozukluk_kaydi::tur::celiski;
    if (celiski) {
        // Either side may hold the true value: the user chooses. "Hayır"
        // leaves the book as it is, read-only, and asks again at the next
        // start, until it is replaced.
        if (!soru_sor(celiski_sorusu(*kayit)))
            return false;
    } else {
        uyari_goster(QStringLiteral("Veritabanında, tablolarına dokunmayan bir bozulma bulunmuştu (dizinlerde ya da boş "
                                    "sayfalarda); dizinlerin okunabilen bütün kayıtları tablolarıyla uyuşuyor. "
                                    "Veritabanı şimdi tablolarından yeniden kurulacak; bozuk dosya Kurtarma klasörüne "
                                    "kaldırılacak. Büyük bir veritabanında bu biraz sürebilir.")
                     + (kayit->ayrinti.isEmpty() ? QString()
                                                 : QStringLiteral("\n(Denetimin bulduğu: %1)").arg(kayit->ayrinti)));
    }
    QString hata, klasor;
    bool tamam;
    {
        ilerleme_bildirimi bildirim(this, QStringLiteral("Veritabanı kayıtlarından yeniden kuruluyor.\n"
                                                         "Lütfen bekleyiniz..."));
        // kitabi_yeniden_kur fills hata and klasor; klasor is shown as the place where the damaged
        // file is kept.
        tamam = kitabi_yeniden_kur(veritabani_yolu(), &hata, &klasor,
                                   [&](int yapilan, int toplam) { bildirim.ilerle(yapilan, toplam); });
    }
    if (tamam) {
        // The record is deleted only after a successful rebuild; otherwise the question or warning
        // comes again at the next start.
        bozukluk_kaydi_sil();
        if (celiski)
            uyari_goster(QStringLiteral("Veritabanı tablolarındaki değerlerle yeniden kuruldu; bozuk dosya şu klasörde "
                                        "saklanıyor:\n%1\nDizinlerinde başka bir değer bulunan şu kayıtları gözden "
                                        "geçirin:\n%2")
                             .arg(klasor, kayit->satirlar)
                         + (kayit->dosya.isEmpty() ? QString()
                                                   : QStringLiteral("\nKayıtların tam listesi: %1").arg(kayit->dosya)));
        return true;
    }
    // A failed rebuild rewrites the record as diger, with onarildi set and the failure text, so
    // later starts do not rebuild while it stays. If that write fails, the old record remains and
    // the next start tries once more.
    kayit->t = bozukluk_kaydi::tur::diger;
    kayit->onarildi = true;
    kayit->ayrinti = hata;
    QString neden;
    const bool yazildi = bozukluk_kaydi_yaz(*kayit, &neden);
    hata_goster(QStringLiteral("Veritabanı kayıtlarından yeniden kurulamadı.\n\n") + bozukluk_metni(*kayit)
                + (yazildi ? QString()
                           : QStringLiteral("\n\nBu sonuç veritabanının yanına kaydedilemedi (%1); program bir sonraki "
                                            "açılışta yeniden kurmayı bir kez daha deneyecek.")
                                 .arg(neden)));
    return false;
}

void frm_starterbox::devret()
{
    // Both the copy's kopyalandi signal and the direct calls reach here; only the first one starts
    // Timer1.
    if (Timer1->isActive() || devredildi_)
        return;
    devredildi_ = true;
    ProgressBar1->setValue(100);
    Timer1->start();
}

void frm_starterbox::adim_timer1()
{
    Timer1->stop();
    // When the main window does not open, the splash stays up and nothing else runs.
    if (ana_pencereyi_ac_()) {
        // The deferred check starts only once the main window is up, using the full-check choice
        // and onarildi_ set in adim_timer2.
        if (denetim_bekliyor_)
            arka_planda_calistir(kitap_denetimi_isi(tam_denetim_), onarildi_);
        Q_EMIT bitti();
        close();
        // close hides the splash, and deleteLater frees it once control returns to the event loop.
        deleteLater();
    }
}
