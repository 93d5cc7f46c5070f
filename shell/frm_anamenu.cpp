#include "shell/frm_anamenu.h"

#include "shell/acicilar.h"
#include "common/ayarlar.h"
#include "common/firma_kaydi.h"
#include "common/ui/mesaj.h"
#include "common/ui/pencere.h"
#include "common/ui/program.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "shell/frm_panel_ust.h"
#include "platform/ui/web.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {
QPointer<frm_anamenu> g_ana;

QBrush arka_plan_resmi()
{
    QPixmap p(1600, 1000);
    QPainter r(&p);
    QLinearGradient g(0, 0, 0, p.height());
    g.setColorAt(0, renk::masaustu_ust);
    g.setColorAt(1, renk::masaustu_alt);
    r.fillRect(p.rect(), g);
    QFont f(QStringLiteral("DejaVu Sans"), 46, QFont::Bold);
    r.setFont(f);
    r.setPen(renk::masaustu_yazisi);
    r.drawText(QRect(0, 0, 1240, 800), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Tarsolin"));
    return QBrush(p);
}

// Opens the book. A book of an earlier build gets the indexes it lacks, which
// over a large book takes seconds: a notice over the main window says so and
// how far it has come, and the windows keep painting meanwhile.
std::optional<QString> veritabani_ac_bildirerek(QWidget* ust)
{
    std::unique_ptr<QDialog> bildirim;
    QProgressBar* cubuk = nullptr;
    QElapsedTimer son_boyama;
    indeks_ilerlemesi_ayarla([&](int yapilan, int toplam) {
        if (!bildirim) {
            bildirim = std::make_unique<QDialog>(ust, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            bildirim->setObjectName(QStringLiteral("indeks_bildirimi"));
            bildirim->setWindowTitle(QStringLiteral("Tarsolin"));
            bildirim->setWindowModality(Qt::ApplicationModal);
            auto* y = new QVBoxLayout(bildirim.get());
            y->setContentsMargins(18, 16, 18, 16);
            y->setSpacing(10);
            auto* metin = new QLabel(QStringLiteral("Veritabanı programın bu sürümüne hazırlanıyor (dizinler "
                                                    "oluşturuluyor).\nBu işlem yalnızca bir kez yapılır; lütfen "
                                                    "bekleyiniz..."),
                                     bildirim.get());
            metin->setTextFormat(Qt::PlainText);
            y->addWidget(metin);
            cubuk = new QProgressBar(bildirim.get());
            cubuk->setObjectName(QStringLiteral("ProgressBar1"));
            cubuk->setRange(0, toplam);
            cubuk->setTextVisible(false);
            y->addWidget(cubuk);
            bildirim->show();
        }
        cubuk->setValue(yapilan);
        // Painting only: what the user does waits until the book is open, and
        // no window that reads the book is open yet (the engine must not be
        // used from within its own report).
        if (!son_boyama.isValid() || son_boyama.elapsed() >= 40) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            son_boyama.restart();
        }
    });
    auto hata = veritabani_ac();
    indeks_ilerlemesi_ayarla({});
    return hata;
}
} // namespace

frm_anamenu* frm_anamenu::ornek()
{
    if (!g_ana)
        g_ana = new frm_anamenu;
    return g_ana;
}

bool frm_anamenu::yuklu() { return !g_ana.isNull(); }

bool frm_anamenu::ac()
{
    frm_anamenu* ana = ornek();
    ana->showMaximized();
    return ana->yukle();
}

frm_anamenu::frm_anamenu()
{
    setObjectName(QStringLiteral("frm_anamenu"));
    setWindowTitle(QStringLiteral("Tarsolin"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdi"));
    mdi_->setBackground(arka_plan_resmi());
    // Every window stays inside the client area (a larger one scrolls in
    // its own frame), so the area itself never scrolls.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(mdi_);
    mdi_alani_ayarla(mdi_);
    menuleri_kur();
    // Nothing is offered before the password gate decides (from the first frame on).
    menuleri_etkinlestir(false);
    ekrana_sigdir();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        sifre_sor_kontrol();
    });
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] {
        Timer2->stop();
        pencere_ac(QStringLiteral("frm_prgpanel_goster"));
    });
}

void frm_anamenu::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Where nothing maximised it (no window manager, some remote sessions),
    // its frame, known once it is shown, counts too.
    if (!e->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (size() == normal_boyut_)
                ekrana_sigdir();
        });
}

void frm_anamenu::ekrana_sigdir()
{
    if (isMaximized() || isFullScreen())
        return;
    const QScreen* ekran = screen();
    if (!ekran)
        return;
    const QRect alan = ekran->availableGeometry();
    const QSize cerceve = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    normal_boyut_ = QSize(1280, 860).boundedTo(alan.size() - cerceve);
    resize(normal_boyut_);
    // Nothing of it lies off the screen either.
    if (isVisible() && !alan.contains(frameGeometry()))
        move(std::max(alan.left(), std::min(x(), alan.right() + 1 - frameGeometry().width())),
             std::max(alan.top(), std::min(y(), alan.bottom() + 1 - frameGeometry().height())));
}

frm_anamenu::~frm_anamenu()
{
    if (mdi_alani() == mdi_)
        mdi_alani_ayarla(nullptr);
}

void frm_anamenu::menuleri_kur()
{
    // Every menu and item has an access key; the menu bar's three are
    // ana_menu_harfleri, which no window's control takes.
    QMenuBar* mb = menuBar();
    auto oge = [this](QMenu* m, const char* ad, const QString& baslik, const QString& pencere = {}) {
        QAction* a = m->addAction(baslik);
        a->setObjectName(QLatin1String(ad));
        if (!pencere.isEmpty())
            connect(a, &QAction::triggered, this, [pencere] { pencere_ac(pencere); });
        return a;
    };
    auto ayirac = [](QMenu* m, const char* ad) { m->addSeparator()->setObjectName(QLatin1String(ad)); };

    mnu_m01 = mb->addMenu(QStringLiteral("&Müşteri İşlemleri"));
    mnu_m01->setObjectName(QStringLiteral("mnu_m01"));
    mnu_mstrekstrrpr = oge(mnu_m01, "mnu_mstrekstrrpr", QStringLiteral("Müşteri &Hesapları"), QStringLiteral("frm_prgpanel"));
    mnu_gnlekstrpr = oge(mnu_m01, "mnu_gnlekstrpr", QStringLiteral("Müşteri Hesap &Ekstresi"), QStringLiteral("frm_musteriekstresi"));
    mnu_mstrlst = oge(mnu_m01, "mnu_mstrlst", QStringLiteral("Müşteri B/A &Raporu"), QStringLiteral("frm_musteridurumlari"));
    ayirac(mnu_m01, "mnu_sep2");
    mnu_alcklmstrrpr = oge(mnu_m01, "mnu_alcklmstrrpr", QStringLiteral("&Borçlu Müşteriler Raporu"), QStringLiteral("frm_borclular"));
    mnu_brclmstrrpr = oge(mnu_m01, "mnu_brclmstrrpr", QStringLiteral("&Alacaklı Müşteriler Raporu"), QStringLiteral("frm_alacaklilar"));
    ayirac(mnu_m01, "mnu_sp66");
    mnu_mstrhrktlrrpr = oge(mnu_m01, "mnu_mstrhrktlrrpr", QStringLiteral("Müşteri Hare&ketleri Raporu"),
                            QStringLiteral("frm_musteri_hareket_raporu"));

    mnu_m02 = mb->addMenu(QStringLiteral("&Ayarlar"));
    mnu_m02->setObjectName(QStringLiteral("mnu_m02"));
    mnu_firmablg = oge(mnu_m02, "mnu_firmablg", QStringLiteral("Şirket &Bilgileri"), QStringLiteral("frm_firmabilgileri"));
    mnu_ydk = mnu_m02->addMenu(QStringLiteral("&Yedekleme"));
    mnu_ydk->setObjectName(QStringLiteral("mnu_ydk"));
    mnu_ydkols = oge(mnu_ydk, "mnu_ydkols", QStringLiteral("Yedek &Oluştur"), QStringLiteral("frm_yedekleme"));
    mnu_ydk_gr_ykl = oge(mnu_ydk, "mnu_ydk_gr_ykl", QStringLiteral("Yedekten &Geri Yükle"));
    connect(mnu_ydk_gr_ykl, &QAction::triggered, this, &frm_anamenu::geri_yukleme_baslat);
    mnu_prg_sifre = oge(mnu_m02, "mnu_prg_sifre", QStringLiteral("&Program Şifreleme"), QStringLiteral("frm_programsifrele"));
    mnu_versgn = oge(mnu_m02, "mnu_versgn", QStringLiteral("&Versiyon Güncelleme"));
    mnu_versgn->setVisible(false);
    connect(mnu_versgn, &QAction::triggered, this, &frm_anamenu::guncelleme_baslat);

    mnu_m03 = mb->addMenu(QStringLiteral("&Program Bilgisi"));
    mnu_m03->setObjectName(QStringLiteral("mnu_m03"));
    mnu_prghk = oge(mnu_m03, "mnu_prghk", QStringLiteral("Program &Hakkında"), QStringLiteral("frm_programhakkinda"));
    mnu_yrdm = mnu_m03->addMenu(QStringLiteral("&Yardım"));
    mnu_yrdm->setObjectName(QStringLiteral("mnu_yrdm"));
    mnu_uzktnyrdm = oge(mnu_yrdm, "mnu_uzktnyrdm", QStringLiteral("&Uzaktan Yardım"));
    mnu_uzktnyrdm->setShortcut(Qt::Key_F1);
    mnu_uzktnyrdm->setShortcutContext(Qt::ApplicationShortcut);
    connect(mnu_uzktnyrdm, &QAction::triggered, this, [] { web_sayfasi_ac(QLatin1String(firma_destek_sayfasi)); });
    mnu_axsftnt = oge(mnu_yrdm, "mnu_axsftnt", QStringLiteral("&Dolvaren Website"));
    connect(mnu_axsftnt, &QAction::triggered, this, [] { web_sayfasi_ac(QLatin1String(firma_web_sitesi)); });
    ayirac(mnu_m03, "mnu_ls_sp1");
    mnu_prgkpt = oge(mnu_m03, "mnu_prgkpt", QStringLiteral("Programı &Kapat"));
    connect(mnu_prgkpt, &QAction::triggered, this, [] { program_bitir(0); });
}

void frm_anamenu::menuleri_etkinlestir(bool etkin)
{
    // Every item at every level, the menu titles too; a disabled action has
    // no working shortcut either.
    std::function<void(QMenu*)> hepsi = [&](QMenu* m) {
        m->menuAction()->setEnabled(etkin);
        for (QAction* a : m->actions()) {
            if (a->menu())
                hepsi(a->menu());
            else
                a->setEnabled(etkin);
        }
    };
    for (QMenu* m : {mnu_m01, mnu_m02, mnu_m03})
        hepsi(m);
}

bool frm_anamenu::pencere_acilabilir_mi(const QString& ad)
{
    if (!yuklu() || g_ana->kapi_ == kapi_durumu::acik)
        return true;
    // Only the prompt that unlocks the program, once the gate asks for it.
    return g_ana->kapi_ == kapi_durumu::kilitli && ad == QLatin1String("frm_sifregiris");
}

bool frm_anamenu::yukle()
{
    if (auto hata = veritabani_ac_bildirerek(this)) {
        hata_goster(QStringLiteral("HATA ALGILANDI: ") + *hata);
        program_bitir(1);
        return false;
    }
    try {
        // A database that cannot be read fails here, before the window is used.
        firma_kaydi_oku();
    } catch (const veritabani_hatasi& e) {
        hata_goster(QStringLiteral("HATA ALGILANDI: ") + e.aciklama());
        program_bitir(1);
        return false;
    }
    // A book that cannot be written is told now, not at the first save; it
    // stays open for reading.
    if (auto neden = veritabani_yazilamiyor())
        uyari_goster(QStringLiteral("Veritabanına yazılamıyor: kayıtlar görüntülenebilir, ancak hiçbir değişiklik "
                                    "kaydedilemez.\n\n")
                     + *neden);
    firma_bilgisi();
    Timer1->start();
    return true;
}

void frm_anamenu::firma_bilgisi() { frm_panel_ust::firma_adi_oku(); }

void frm_anamenu::geri_yukleme_baslat()
{
    hide();
    const QString program = program_klasoru() + QStringLiteral("/Tools/Pirvaska");
    if (!QProcess::startDetached(program, {QString::fromLatin1(baslatma_kodu)})) {
        hata_goster(QStringLiteral("Geri yükleme programı başlatılamadı. Lütfen Tools klasöründe Pirvaska "
                                   "programının bulunduğunu kontrol ediniz."));
        show();
        return;
    }
    program_bitir(0);
}

void frm_anamenu::guncelleme_baslat()
{
    if (!QProcess::startDetached(program_klasoru() + QStringLiteral("/Update"), {})) {
        uyari_goster(QStringLiteral("Güncelleme dosyası bulunamıyor."));
        return;
    }
    program_bitir(0);
}
