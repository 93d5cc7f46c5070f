/*
 * Shows a report's pages one at a time as a drawn picture on a grey ground inside a scroll area,
 * with buttons to move between pages, change the zoom, print and close. The constructor builds the
 * toolbar, the view and the connections, then starts a zero-interval timer that counts the pages
 * in batches while the dialog stands; guncelle keeps the page box, the "/ N" label and the buttons
 * in step with the pages known so far. The inner gorunum widget keeps the last drawn page as an
 * image and draws it again only when the page, the zoom or the page total changes, and not while a
 * print runs. yazdir asks for a printer (through the print dialog or a test hook), hands the pages
 * to yaziciya_yaz and reports the result. When the rows cannot be read, whether during drawing,
 * counting or printing, the dialog rejects itself so that the window that opened it can tell why.
 */
#include "platform/ui/rapor_onizleme.h"

#include "common/metin.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "platform/ui/adimli_is.h"
#include "platform/ui/rapor_motoru.h"
#include "platform/ui/rapor_sayfalayici.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The print-dialog hook, kept in a function-local static; while it is empty, yazdir shows the real
// QPrintDialog.
std::function<bool(QPrinter*)>& diyalog()
{
    static std::function<bool(QPrinter*)> d;
    return d;
}

constexpr int kenar = 16; // the grey around the page, in screen pixels
// Item data of the two fitting entries of the zoom list; they are negative so they never collide
// with the percentages 50 to 200 that the other entries carry.
constexpr int sayfaya_sigdir = -1, genislige_sigdir = -2;
} // namespace

// The success message follows the printer as the dialog left it: a PDF file name comes first, then
// a named printer, then a plain printer text; with PdfFormat and "a.pdf" it reads baslik + "
// 'a.pdf' dosyasına PDF olarak başarıyla kaydedildi."
QString rapor_onizleme::yazdirma_mesaji(const QString& baslik, const QPrinter& y)
{
    if (y.outputFormat() == QPrinter::PdfFormat && !y.outputFileName().isEmpty())
        return baslik + QStringLiteral(" '") + y.outputFileName() + QStringLiteral("' dosyasına PDF olarak başarıyla kaydedildi.");
    if (y.printerName().isEmpty())
        return baslik + QStringLiteral(" yazıcıya başarıyla gönderildi.");
    return baslik + QStringLiteral(" '") + y.printerName() + QStringLiteral("' yazıcısına başarıyla gönderildi.");
}

void rapor_onizleme::yazdirma_diyalogu_ayarla(std::function<bool(QPrinter*)> d) { diyalog() = std::move(d); }

// The page on screen, on a grey ground.
class rapor_onizleme::gorunum : public QWidget {
public:
    // The opaque attribute holds because paintEvent fills its whole rect with the ground colour,
    // so Qt need not clear the widget first.
    explicit gorunum(rapor_onizleme* o) : QWidget(o), o_(o) { setAttribute(Qt::WA_OpaquePaintEvent); }
    // The page at the zoom chosen, with the grey around it: the scroll area
    // shows scroll bars when that is larger than the view.
    void boyut_guncelle()
    {
        // The page size in pixels at the pages' resolution, times the zoom, plus the grey border
        // on both sides; since the scroll area resizes the widget, a view larger than this only
        // stretches it, and paintEvent centres the page.
        const QSizeF s = o_->s_->sayfa_duzeni().fullRectPixels(rapor_sayfalayici::cozunurluk).size();
        setMinimumSize((s * o_->olcek()).toSize() + QSize(2 * kenar, 2 * kenar));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), renk::onizleme_zemini);
        const qreal dpr = devicePixelRatioF();
        const qreal olcek = o_->olcek();
        // The page total is part of the check, so a page drawn while counting was still running is
        // drawn again once more pages are known.
        if (o_->resim_sayfasi_ != o_->sayfa_ || o_->resim_olcegi_ != olcek || o_->resim_toplami_ != o_->s_->sayfa_sayisi()) {
            // While a print runs the picture on screen stays as it is.
            if (!o_->yaziliyor_ || o_->resim_.isNull()) {
                // sayfa_resmi may post a reject when the rows cannot be read, so a failed read
                // during painting closes the dialog after this paint.
                o_->resim_ = o_->sayfa_resmi(o_->sayfa_, olcek, dpr);
                o_->resim_sayfasi_ = o_->sayfa_;
                o_->resim_olcegi_ = olcek;
                o_->resim_toplami_ = o_->s_->sayfa_sayisi();
            }
        }
        // The image carries its device pixel ratio, so this is its size in logical pixels: a 1600
        // x 2000 image at ratio 2 takes 800 x 1000.
        const QSizeF boyut = QSizeF(o_->resim_.size()) / o_->resim_.devicePixelRatio();
        // Centred horizontally, but never nearer than kenar to the left edge, so a page wider than
        // the view starts at kenar and scrolls.
        const QPointF yer(std::max<qreal>(kenar, (width() - boyut.width()) / 2), kenar);
        // A shadow offset 3 px right and down; the page drawn next covers all of it but that edge.
        p.fillRect(QRectF(yer + QPointF(3, 3), boyut), renk::sayfa_golgesi);
        p.drawImage(yer, o_->resim_);
    }

private:
    rapor_onizleme* o_;
};

// baslik_ is the template's title, used in the messages and the document name, while the window
// title is the separate baslik. The steps run in order: alan_ must exist before the layout takes
// it, every widget must exist before the connections, and guncelle fills the page box last.
rapor_onizleme::rapor_onizleme(rapor_sayfalayici* s, const QString& baslik, QWidget* ust)
    : QDialog(ust), s_(s), baslik_(s->sablon().baslik)
{
    pencereyi_kur(baslik);
    auto* cubuk = new QHBoxLayout;
    cubuk->setSpacing(4);
    sayfa_dugmelerini_kur(cubuk);
    cubuk->addSpacing(16);
    yakinlik_dugmelerini_kur(cubuk);
    cubuk->addStretch(1);
    cikti_dugmelerini_kur(cubuk);
    gorunumu_kur();
    yerlesimi_kur(cubuk);
    olaylari_bagla();
    sayimi_baslat();
    boyutlandir(ust);
    guncelle();
    sayfa_kutusu->setFocus();
}

void rapor_onizleme::pencereyi_kur(const QString& baslik)
{
    setObjectName(QStringLiteral("rapor_onizleme"));
    setWindowTitle(baslik);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
}

// The object name lets the button be found by name with findChild.
QToolButton* rapor_onizleme::arac_dugmesi(QHBoxLayout* cubuk, QStyle::StandardPixmap simge, const QString& ipucu,
                                          const QString& ad)
{
    auto* b = new QToolButton(this);
    b->setObjectName(ad);
    b->setIcon(style()->standardIcon(simge));
    b->setToolTip(ipucu);
    b->setAutoRaise(true);
    b->setIconSize(QSize(20, 20));
    cubuk->addWidget(b);
    return b;
}

// First, previous, the page box with the page count, next, last.
void rapor_onizleme::sayfa_dugmelerini_kur(QHBoxLayout* cubuk)
{
    ilk_dugmesi = arac_dugmesi(cubuk, QStyle::SP_MediaSkipBackward, QStringLiteral("İlk sayfa (Ctrl+Home)"),
                               QStringLiteral("ilk_sayfa"));
    onceki_dugmesi = arac_dugmesi(cubuk, QStyle::SP_ArrowBack, QStringLiteral("Önceki sayfa (Page Up)"),
                                  QStringLiteral("onceki_sayfa"));
    cubuk->addSpacing(6);
    cubuk->addWidget(new QLabel(QStringLiteral("Sayfa"), this));
    sayfa_kutusu = new QSpinBox(this);
    sayfa_kutusu->setObjectName(QStringLiteral("sayfa_kutusu"));
    // The range starts at 1..1 and guncelle widens it as pages become known. With keyboard
    // tracking off, valueChanged fires only on Enter or loss of focus, so typing "12" does not
    // jump to page 1 first.
    sayfa_kutusu->setRange(1, 1);
    sayfa_kutusu->setKeyboardTracking(false);
    sayfa_kutusu->setMinimumWidth(72);
    sayfa_kutusu->setAlignment(Qt::AlignRight);
    cubuk->addWidget(sayfa_kutusu);
    sayfa_etiketi = new QLabel(this);
    sayfa_etiketi->setObjectName(QStringLiteral("sayfa_etiketi"));
    sayfa_etiketi->setMinimumWidth(64);
    cubuk->addWidget(sayfa_etiketi);
    cubuk->addSpacing(6);
    sonraki_dugmesi = arac_dugmesi(cubuk, QStyle::SP_ArrowForward, QStringLiteral("Sonraki sayfa (Page Down)"),
                                   QStringLiteral("sonraki_sayfa"));
    son_dugmesi = arac_dugmesi(cubuk, QStyle::SP_MediaSkipForward, QStringLiteral("Son sayfa (Ctrl+End)"),
                               QStringLiteral("son_sayfa"));
}

// "−", the zoom list, "+".
void rapor_onizleme::yakinlik_dugmelerini_kur(QHBoxLayout* cubuk)
{
    uzak_dugmesi_ = new QToolButton(this);
    uzak_dugmesi_->setText(QStringLiteral("−"));
    uzak_dugmesi_->setToolTip(QStringLiteral("Uzaklaştır (Ctrl+-)"));
    uzak_dugmesi_->setAutoRaise(true);
    cubuk->addWidget(uzak_dugmesi_);
    yakinlik_kutusu = new QComboBox(this);
    yakinlik_kutusu->setObjectName(QStringLiteral("yakinlik"));
    yakinlik_kutusu->addItem(QStringLiteral("Sayfaya Sığdır"), sayfaya_sigdir);
    yakinlik_kutusu->addItem(QStringLiteral("Genişliğe Sığdır"), genislige_sigdir);
    for (int y : {50, 75, 100, 125, 150, 200})
        yakinlik_kutusu->addItem(QStringLiteral("%%1").arg(y), y);
    // Index 1, "Genişliğe Sığdır", is the zoom a preview opens with.
    yakinlik_kutusu->setCurrentIndex(1);
    cubuk->addWidget(yakinlik_kutusu);
    yakin_dugmesi_ = new QToolButton(this);
    yakin_dugmesi_->setText(QStringLiteral("+"));
    yakin_dugmesi_->setToolTip(QStringLiteral("Yakınlaştır (Ctrl++)"));
    yakin_dugmesi_->setAutoRaise(true);
    cubuk->addWidget(yakin_dugmesi_);
}

// "Yazdır..." and "Kapat".
void rapor_onizleme::cikti_dugmelerini_kur(QHBoxLayout* cubuk)
{
    yazdir_dugmesi = new QPushButton(QStringLiteral("&Yazdır..."), this);
    yazdir_dugmesi->setObjectName(QStringLiteral("yazdir"));
    yazdir_dugmesi->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    kapat_dugmesi = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat_dugmesi->setObjectName(QStringLiteral("kapat"));
    for (QPushButton* b : {yazdir_dugmesi, kapat_dugmesi}) {
        // Not auto-default, so Enter in the page box does not press "Yazdır...".
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
        cubuk->addWidget(b);
    }
}

// The page on its grey ground, in a scroll area that follows the view's size.
void rapor_onizleme::gorunumu_kur()
{
    alan_ = new QScrollArea(this);
    alan_->setBackgroundRole(QPalette::Dark);
    alan_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    alan_->setFrameShape(QFrame::NoFrame);
    gorunum_ = new gorunum(this);
    alan_->setWidget(gorunum_);
    alan_->setWidgetResizable(true);
    // The filter hears the viewport's resizes, which the fitted zooms depend on.
    alan_->viewport()->installEventFilter(this);
}

void rapor_onizleme::yerlesimi_kur(QHBoxLayout* cubuk)
{
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(6, 6, 6, 0);
    d->setSpacing(6);
    d->addLayout(cubuk);
    d->addWidget(alan_, 1);
}

void rapor_onizleme::olaylari_bagla()
{
    connect(ilk_dugmesi, &QToolButton::clicked, this, [this] { sayfaya_git(0); });
    connect(onceki_dugmesi, &QToolButton::clicked, this, [this] { sayfaya_git(sayfa_ - 1); });
    connect(sonraki_dugmesi, &QToolButton::clicked, this, [this] { sayfaya_git(sayfa_ + 1); });
    connect(son_dugmesi, &QToolButton::clicked, this, [this] { sayfaya_git(s_->sayfa_sayisi() - 1); });
    // The box counts pages from 1, while sayfa_ counts them from 0.
    connect(sayfa_kutusu, &QSpinBox::valueChanged, this, [this](int v) { sayfaya_git(v - 1); });
    connect(yakinlik_kutusu, &QComboBox::currentIndexChanged, this, &rapor_onizleme::yakinlik_degisti);
    connect(uzak_dugmesi_, &QToolButton::clicked, this, [this] { yakinlastir(-1); });
    connect(yakin_dugmesi_, &QToolButton::clicked, this, [this] { yakinlastir(+1); });
    connect(yazdir_dugmesi, &QPushButton::clicked, this, &rapor_onizleme::yazdir);
    // "Kapat" closes as Esc and the window's own close do.
    connect(kapat_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
}

// The pages are counted while the preview stands.
void rapor_onizleme::sayimi_baslat()
{
    // A zero-interval timer fires whenever the event loop is idle, so counting goes on in steps
    // between the user's events and the dialog stays responsive.
    sayac_.setInterval(0);
    connect(&sayac_, &QTimer::timeout, this, &rapor_onizleme::say_adimi);
    if (!s_->sayildi())
        sayac_.start();
}

// 1040 x 780, or less on a smaller screen.
void rapor_onizleme::boyutlandir(QWidget* ust)
{
    // On a screen with 1280 x 720 available, the dialog becomes 1040 x 660.
    QSize boyut(1040, 780);
    if (const QScreen* ekran = ust ? ust->screen() : QGuiApplication::primaryScreen())
        boyut = boyut.boundedTo(ekran->availableGeometry().size() - QSize(40, 60));
    resize(boyut);
}

rapor_onizleme::~rapor_onizleme() = default;

qreal rapor_onizleme::olcek() const
{
    const QSizeF s = s_->sayfa_duzeni().fullRectPixels(rapor_sayfalayici::cozunurluk).size();
    const int secim = yakinlik_kutusu->currentData().toInt();
    const QSize v = alan_->viewport()->size() - QSize(2 * kenar, 2 * kenar);
    if (secim == sayfaya_sigdir)
        return std::max(0.01, std::min(v.width() / s.width(), v.height() / s.height()));
    if (secim == genislige_sigdir) {
        // Room for the vertical scroll bar that a page taller than the view needs.
        const int cubuk = alan_->verticalScrollBar()->sizeHint().width();
        return std::max(0.01, (v.width() - cubuk) / s.width());
    }
    // A percentage shows the page at its paper size on the screen's logical DPI: 150% on a 96 dpi
    // screen scales by 1.5 × 96 / cozunurluk.
    return secim / 100.0 * logicalDpiX() / rapor_sayfalayici::cozunurluk;
}

// The size update repaints the view, and the changed scale makes gorunum draw the page again.
void rapor_onizleme::yakinlik_degisti() { gorunum_->boyut_guncelle(); }

bool rapor_onizleme::eventFilter(QObject* o, QEvent* e)
{
    // A fitted page follows the size of the view.
    if (o == alan_->viewport() && e->type() == QEvent::Resize)
        gorunum_->boyut_guncelle();
    return QDialog::eventFilter(o, e);
}

// The current scale is turned back into a percentage, the inverse of olcek's last branch. The loop
// skips the two fitting entries; going up it takes the first step more than 1 above, going down
// the last step more than 1 below, because the list rises. At a fitted 87%, "+" picks 100 and "−"
// picks 75; at 200%, "+" changes nothing. The ±1 margin keeps rounding from choosing the step
// already shown.
void rapor_onizleme::yakinlastir(int yon)
{
    // From the zoom shown now to the next step of the list.
    const qreal simdi = olcek() * rapor_sayfalayici::cozunurluk / logicalDpiX() * 100;
    int hedef = -1;
    for (int i = 2; i < yakinlik_kutusu->count(); ++i) {
        const int y = yakinlik_kutusu->itemData(i).toInt();
        if ((yon > 0 && y > simdi + 1 && hedef < 0) || (yon < 0 && y < simdi - 1))
            hedef = i;
    }
    if (hedef >= 0)
        yakinlik_kutusu->setCurrentIndex(hedef);
}

QImage rapor_onizleme::sayfa_resmi(int no, qreal olcek, qreal dpr)
{
    const QPageLayout d = s_->sayfa_duzeni();
    const QRect tam = d.fullRectPixels(rapor_sayfalayici::cozunurluk);
    const QRect ic = d.paintRectPixels(rapor_sayfalayici::cozunurluk);
    // expandedTo keeps a tiny scale from making a null image.
    QImage r((QSizeF(tam.size()) * olcek * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    r.fill(Qt::white);
    // The picture counts as a device of the pages' resolution, so the
    // fonts have the sizes they have on paper; the painter scales it down.
    const int nokta_metre = qRound(rapor_sayfalayici::cozunurluk / 0.0254);
    r.setDotsPerMeterX(nokta_metre);
    r.setDotsPerMeterY(nokta_metre);
    {
        QPainter p(&r);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.scale(olcek * dpr, olcek * dpr);
        // ciz draws relative to the printable area, so the origin moves inside the margins.
        p.translate(ic.topLeft());
        s_->ciz(p, no);
    }
    r.setDevicePixelRatio(dpr);
    ++cizilen_;
    if (s_->okuma_hatasi())
        QTimer::singleShot(0, this, &QDialog::reject);
    return r;
}

void rapor_onizleme::sayfaya_git(int no)
{
    // While counting runs, only the pages known so far can be reached; max(son, 0) keeps clamp's
    // bounds ordered when no page is known yet.
    const int son = s_->sayildi() ? s_->sayfa_sayisi() - 1 : s_->bilinen_sayfa() - 1;
    no = std::clamp(no, 0, std::max(son, 0));
    // A click on the page already shown keeps the scroll position.
    if (no == sayfa_)
        return;
    sayfa_ = no;
    guncelle();
    // A new page is shown from its top.
    alan_->verticalScrollBar()->setValue(0);
    gorunum_->update();
}

void rapor_onizleme::say_adimi()
{
    // While a print runs, the timer's steps do nothing; the print works on the same pages.
    if (yaziliyor_)
        return;
    // At most 20 pages are counted in each step.
    s_->say(20);
    if (s_->okuma_hatasi()) {
        sayac_.stop();
        reject();
        return;
    }
    if (s_->sayildi()) {
        sayac_.stop();
        gorunum_->update();
    }
    guncelle();
}

void rapor_onizleme::guncelle()
{
    const bool sayildi = s_->sayildi();
    const int bilinen = sayildi ? s_->sayfa_sayisi() : s_->bilinen_sayfa();
    {
        // Blocked so that setting the range and value does not emit valueChanged and call
        // sayfaya_git back.
        const QSignalBlocker b(sayfa_kutusu);
        sayfa_kutusu->setRange(1, std::max(bilinen, 1));
        sayfa_kutusu->setValue(sayfa_ + 1);
    }
    sayfa_etiketi->setText(sayildi ? QStringLiteral("/ %1").arg(s_->sayfa_sayisi()) : QStringLiteral("/ …"));
    sayfa_etiketi->setToolTip(sayildi ? QString() : QStringLiteral("Sayfalar sayılıyor"));
    ilk_dugmesi->setEnabled(sayfa_ > 0);
    onceki_dugmesi->setEnabled(sayfa_ > 0);
    sonraki_dugmesi->setEnabled(sayfa_ + 1 < bilinen);
    // "Last" waits for the count to finish, because the last page is not known before; Ctrl+End
    // follows the same rule.
    son_dugmesi->setEnabled(sayildi && sayfa_ + 1 < bilinen);
}

void rapor_onizleme::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_PageDown:
        sayfaya_git(sayfa_ + 1);
        return;
    case Qt::Key_PageUp:
        sayfaya_git(sayfa_ - 1);
        return;
    case Qt::Key_Home:
        if (ctrl) {
            sayfaya_git(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (ctrl && s_->sayildi()) {
            sayfaya_git(s_->sayfa_sayisi() - 1);
            return;
        }
        break;
    case Qt::Key_Plus:
    // Ctrl with "=" counts too, since "+" often needs Shift on that key.
    case Qt::Key_Equal:
        if (ctrl) {
            yakinlastir(+1);
            return;
        }
        break;
    case Qt::Key_Minus:
        if (ctrl) {
            yakinlastir(-1);
            return;
        }
        break;
    default:
        break;
    }
    // Other keys, Esc among them, go on to QDialog, which rejects on Esc.
    QDialog::keyPressEvent(e);
}

void rapor_onizleme::yazdir()
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageLayout(s_->sayfa_duzeni());
    // The name a print dialog proposes for a PDF file: no "/" in it.
    yazici.setDocName(dosya_adina_uygun(belge_adi_.isEmpty() ? baslik_ : belge_adi_));
    bool yaz = false;
    if (diyalog()) {
        yaz = diyalog()(&yazici);
    } else {
        QPrintDialog d(&yazici, this);
        d.setWindowTitle(QStringLiteral("Yazdır"));
        yaz = d.exec() == QDialog::Accepted;
    }
    // The preview has the focus again after the dialog and the print.
    const auto odaklan = [this] {
        activateWindow();
        yazdir_dugmesi->setFocus(Qt::OtherFocusReason);
    };
    odaklan();
    if (!yaz)
        return;
    // The flag freezes the picture on screen and the counting steps until the print returns.
    yaziliyor_ = true;
    QString hata;
    const yazim_sonucu r = yaziciya_yaz(*s_, yazici, this, &hata);
    yaziliyor_ = false;
    // The print may have finished counting the pages, so the label and buttons are brought up to
    // date.
    guncelle();
    gorunum_->update();
    odaklan();
    if (s_->okuma_hatasi()) {
        // Said by the window that opened the preview, as for any run.
        reject();
        return;
    }
    // Read after the print, because the print dialog may have switched the printer to a PDF file.
    const bool pdf = yazici.outputFormat() == QPrinter::PdfFormat && !yazici.outputFileName().isEmpty();
    switch (r) {
    case yazim_sonucu::tamam:
        bilgi_goster(yazdirma_mesaji(baslik_, yazici));
        break;
    case yazim_sonucu::vazgecildi:
        // A cancelled print needs no message.
        break;
    case yazim_sonucu::basarisiz:
        hata_goster(pdf ? QStringLiteral("Rapor '") + yazici.outputFileName() + QStringLiteral("' dosyasına yazılamadı.\n") + hata
                        : QStringLiteral("Rapor yazdırılamadı. Yazıcının açık ve hazır olduğunu denetleyin.\n") + hata);
        break;
    }
    odaklan();
}
