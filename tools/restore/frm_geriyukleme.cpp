/*
 * Runs the restore window: three frames share one grid cell, and show, hide and raise pick which
 * one the user sees. Choosing a file fills txt_konum, and konum_degisti enables Geri Yükle only
 * for an existing file whose name ends in "ydk". geri_yukle_sor checks the file, then shows the
 * confirmation and locks the input frame. Evet starts the progress frame, whose calis signal runs
 * kopyala; the copy's end leads to sonuc_bildir. Every outcome shows a message, restarts the main
 * program through bitir and ends the process. kopyalaniyor_ blocks closing and restarting during a
 * copy, and bitti_ keeps bitir to one run.
 */
#include "tools/restore/frm_geriyukleme.h"

#include "tools/restore/yedek_denetimi.h"

#include "platform/dosya.h"
#include "platform/kopya_surucusu.h"
#include "common/bolgesel.h"
#include "common/ui/ilerleme_cercevesi.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/ui/pencere.h"
#include "common/ui/program.h"
#include "common/veritabani.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Shared by the check made before the confirmation and by the yabanci_dosya outcome of the copy
// itself, so both failures read the same.
const QString yabanci_dosya_mesaji = QStringLiteral(
    "Seçilen dosya Tarsolin'e ait bir yedek dosyası değil ya da dosya bozuk.\n"
    "Geri yükleme yapılmadı; verileriniz olduğu gibi duruyor.");

// The decorative picture at the left of the frames.
class yan_resim : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints a rounded gradient over the full height, then the icon, title and subtitle at fixed
    // offsets from the top. With the fixed width of 150, the 56 px icon starts at x = (150 - 56) /
    // 2 = 47.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, renk::geri_yukleme_ust);
        g.setColorAt(1, renk::geri_yukleme_alt);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(rect(), 6, 6);
        const QIcon simge = style()->standardIcon(QStyle::SP_BrowserReload);
        simge.paint(&p, QRect((width() - 56) / 2, 34, 56, 56));
        p.setPen(renk::geri_yukleme_yazisi);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 15, QFont::Bold));
        p.drawText(QRect(0, 104, width(), 30), Qt::AlignCenter, QStringLiteral("Tarsolin"));
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        p.setPen(renk::geri_yukleme_alt_yazisi);
        p.drawText(QRect(8, 134, width() - 16, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Yedekten Geri Yükleme"));
    }
};

// A wrapped, bold label in the warning colour, owned by the parent `ust`.
QLabel* kirmizi_yazi(const QString& metin, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(renk::dikkat_yazisi.name()));
    return l;
}

QLabel* baslik_yazi(const QString& metin, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(renk::baslik_yazisi.name()));
    return l;
}
} // namespace

// The order matters: yerlesimi_kur installs the layout whose margins boyutlandir reads, and every
// frame must exist before baglantilari_kur connects its buttons. boyutlandir runs after all three
// frames so that the hidden ones count. Centering comes last, because rect() is only final after
// setFixedSize.
frm_geriyukleme::frm_geriyukleme(const pirvaska_yollari& yollar, QWidget* ust) : QWidget(ust), yollar_(yollar)
{
    pencereyi_kur();
    QGridLayout* yigin = yerlesimi_kur();
    girdi_cercevesini_kur(yigin);
    onay_cercevesini_kur(yigin);
    ilerleme_cercevesini_kur(yigin);
    baglantilari_kur();
    erisim_tuslari_ata(this);
    boyutlandir();
    // Without a primary screen the window keeps the position Qt gives it.
    if (QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

void frm_geriyukleme::pencereyi_kur()
{
    setObjectName(QStringLiteral("frm_geriyukleme"));
    setWindowTitle(QStringLiteral("Yedekten Geri Yükleme | Dolvaren Tarsolin"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// The picture on the left; the three frames lie over each other on the right.
QGridLayout* frm_geriyukleme::yerlesimi_kur()
{
    // Installed on this window, so layout() in boyutlandir returns it; its margins and spacing are
    // part of the size computed there.
    auto* dis = new QHBoxLayout(this);
    dis->setContentsMargins(10, 8, 10, 10);
    dis->setSpacing(10);
    auto* resim = new yan_resim(this);
    // The same 150 appears in boyutlandir's side width, and the two must change together.
    resim->setFixedWidth(150);
    dis->addWidget(resim);
    // All three frames are added at cell (0, 0) of this grid.
    auto* yigin = new QGridLayout;
    dis->addLayout(yigin, 1);
    return yigin;
}

// The backup file and its details.
void frm_geriyukleme::girdi_cercevesini_kur(QGridLayout* yigin)
{
    Frame1 = new QGroupBox(QStringLiteral("GERI YUKLEME"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    g->setContentsMargins(12, 14, 12, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    g->addWidget(baslik_yazi(QStringLiteral("Yedek Dosyası"), Frame1), 0, 0, 1, 3);
    txt_konum = new QLineEdit(Frame1);
    txt_konum->setObjectName(QStringLiteral("txt_konum"));
    // Read-only, so only gozat changes the text; each change goes through textChanged to
    // konum_degisti.
    txt_konum->setReadOnly(true);
    ZemkoXPButton1 = new QPushButton(QStringLiteral("Gözat"), Frame1);
    ZemkoXPButton1->setObjectName(QStringLiteral("ZemkoXPButton1"));
    ZemkoXPButton1->setToolTip(QStringLiteral("Başlık Bul"));
    ZemkoXPButton1->setMinimumSize(80, 26);
    g->addWidget(txt_konum, 1, 0, 1, 2);
    g->addWidget(ZemkoXPButton1, 1, 2);
    auto* cizgi = new QFrame(Frame1);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    g->addWidget(cizgi, 2, 0, 1, 3);
    g->addWidget(baslik_yazi(QStringLiteral("Dosya Özellikleri"), Frame1), 3, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Yedek Alınan Tarih"), Frame1), 4, 0);
    lbl_filedate = new QLabel(Frame1);
    lbl_filedate->setObjectName(QStringLiteral("lbl_filedate"));
    g->addWidget(lbl_filedate, 4, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Dosya Boyutu"), Frame1), 5, 0);
    lbl_filesize = new QLabel(Frame1);
    lbl_filesize->setObjectName(QStringLiteral("lbl_filesize"));
    g->addWidget(lbl_filesize, 5, 1);
    ZemkoXPButton5 = new QPushButton(QStringLiteral("Geri Yükle"), Frame1);
    ZemkoXPButton5->setObjectName(QStringLiteral("ZemkoXPButton5"));
    ZemkoXPButton5->setMinimumSize(100, 28);
    // Enabled only by konum_degisti, once the text names an existing backup file.
    ZemkoXPButton5->setEnabled(false);
    // Spans rows 5 and 6 and aligns to the bottom; row 6 gets the stretch below, so the button
    // sits at the frame's lower edge.
    g->addWidget(ZemkoXPButton5, 5, 2, 2, 1, Qt::AlignBottom);
    g->setColumnStretch(1, 1);
    g->setRowStretch(6, 1);
    yigin->addWidget(Frame1, 0, 0);
}

// The confirmation, over the input frame.
void frm_geriyukleme::onay_cercevesini_kur(QGridLayout* yigin)
{
    Frame2 = new QGroupBox(QStringLiteral("GERI YUKLEME"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // The selector names Frame2 itself, so the background does not cascade to the labels and
    // buttons inside it.
    Frame2->setStyleSheet(QStringLiteral("QGroupBox#Frame2 { background: %1; }").arg(renk::onay_zemini.name()));
    auto* o = new QGridLayout(Frame2);
    o->setContentsMargins(12, 16, 12, 10);
    o->setHorizontalSpacing(10);
    auto* simge = new QLabel(Frame2);
    simge->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(36, 36));
    simge->setAlignment(Qt::AlignTop);
    o->addWidget(simge, 0, 0, 3, 1);
    lbl_fileinfo = new QLabel(Frame2);
    lbl_fileinfo->setObjectName(QStringLiteral("lbl_fileinfo"));
    lbl_fileinfo->setWordWrap(true);
    lbl_fileinfo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    o->addWidget(lbl_fileinfo, 0, 1, 1, 2);
    o->addWidget(new QLabel(QStringLiteral("Yedek dosyasını geri yüklemek istiyormusunuz."), Frame2), 1, 1, 1, 2);
    o->addWidget(kirmizi_yazi(QStringLiteral("Bu işlem programdaki mevcut verilerinizi silecek ve yedek almış "
                                             "oldugunuz dosyadaki tüm verileri geri yükleyecektir."),
                              Frame2),
                 2, 1, 1, 2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(10);
    dugmeler->addStretch(1);
    ZemkoXPButton7 = new QPushButton(QStringLiteral("Evet"), Frame2);
    ZemkoXPButton7->setObjectName(QStringLiteral("ZemkoXPButton7"));
    ZemkoXPButton8 = new QPushButton(QStringLiteral("Hayır"), Frame2);
    ZemkoXPButton8->setObjectName(QStringLiteral("ZemkoXPButton8"));
    for (QPushButton* d : {ZemkoXPButton7, ZemkoXPButton8}) {
        d->setMinimumSize(90, 28);
        dugmeler->addWidget(d);
    }
    o->setRowStretch(3, 1);
    o->addLayout(dugmeler, 4, 0, 1, 3);
    o->setColumnStretch(1, 1);
    yigin->addWidget(Frame2, 0, 0);
    // Stays hidden until geri_yukle_sor's checks pass.
    Frame2->hide();
}

// The copy's progress, over both.
void frm_geriyukleme::ilerleme_cercevesini_kur(QGridLayout* yigin)
{
    frame_geriyukle = new ilerleme_cercevesi(
        QStringLiteral("frame_geriyukle"),
        {QStringLiteral("Geri Yükleme Yapılıyor.."), QStringLiteral("Lütfen Bekleyiniz..")}, this);
    // Pointers to the frame's own bar and timer, exposed as fields of this window.
    ProgressBar1 = frame_geriyukle->ProgressBar1;
    Timer1 = frame_geriyukle->Timer1;
    yigin->addWidget(frame_geriyukle, 0, 0);
    // kopyala runs when the progress frame emits calis, not directly from evet.
    connect(frame_geriyukle, &ilerleme_cercevesi::calis, this, &frm_geriyukleme::kopyala);
}

void frm_geriyukleme::baglantilari_kur()
{
    connect(txt_konum, &QLineEdit::textChanged, this, &frm_geriyukleme::konum_degisti);
    connect(ZemkoXPButton1, &QPushButton::clicked, this, &frm_geriyukleme::gozat);
    connect(ZemkoXPButton5, &QPushButton::clicked, this, &frm_geriyukleme::geri_yukle_sor);
    connect(ZemkoXPButton7, &QPushButton::clicked, this, &frm_geriyukleme::evet);
    connect(ZemkoXPButton8, &QPushButton::clicked, this, &frm_geriyukleme::hayir);
}

// Example: the side width is 10 + 10 + 150 + 10 = 180. If the base width were 600 px, each frame
// would be measured at 420 px, or at its minimum width if that is wider. A frame with wrapped text
// takes its height from heightForWidth at that width, plus the top and bottom margins of 8 + 10.
// The size only grows, so the largest need of any frame wins.
void frm_geriyukleme::boyutlandir()
{
    // The client area of 9000 x 3360 twips, larger only where a frame's
    // texts need more room with the fonts at hand. The three frames lie in
    // one place; the hidden ones count too.
    const QMargins kenar = layout()->contentsMargins();
    const int yan = kenar.left() + kenar.right() + 150 + layout()->spacing();
    QSize boyut(twip(9000), twip(3360));
    for (QWidget* cerceve : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                             static_cast<QWidget*>(frame_geriyukle)}) {
        const QSize en_az = cerceve->minimumSizeHint();
        const int genislik = std::max(boyut.width() - yan, en_az.width());
        int yukseklik = en_az.height();
        if (cerceve->hasHeightForWidth())
            yukseklik = std::max(yukseklik, cerceve->heightForWidth(genislik));
        boyut = boyut.expandedTo(QSize(genislik + yan, yukseklik + kenar.top() + kenar.bottom()));
    }
    // The window cannot be resized, so the stacked frames never need to reflow.
    setFixedSize(boyut);
}

void frm_geriyukleme::gozat()
{
    // Starts in the folder of the current choice. An empty text, or a folder that is gone, falls
    // back to the drive root of the main folder.
    QString baslangic = QFileInfo(txt_konum->text()).absolutePath();
    if (txt_konum->text().isEmpty() || !QFileInfo(baslangic).isDir())
        baslangic = surucu_koku(yollar_.ana_klasor);
    const QString secilen = QFileDialog::getOpenFileName(this, QStringLiteral("Yedek Dosyası Seç"), baslangic,
                                                         QStringLiteral("Yedek Dosyaları (*.ydk)"));
    // A cancelled dialog returns an empty name and keeps the previous choice.
    if (!secilen.isEmpty())
        txt_konum->setText(secilen);
}

void frm_geriyukleme::konum_degisti(const QString& metin)
{
    // Cleared and disabled first, so any text that fails below leaves no stale confirmation text
    // and no enabled button.
    lbl_fileinfo->clear();
    ZemkoXPButton5->setEnabled(false);
    // The test is case-sensitive: "yedek.YDK" is refused and leaves the button disabled.
    if (!yedek_adi_mi(metin))
        return;
    const QFileInfo dosya(metin);
    // A name that names no file: nothing to restore from.
    if (!dosya.isFile())
        return;
    lbl_filesize->setText(boyut_metni(dosya.size()));
    lbl_filedate->setText(tarih_saat_metni(dosya.lastModified()));
    lbl_fileinfo->setText(metin);
    ZemkoXPButton5->setEnabled(true);
}

void frm_geriyukleme::geri_yukle_sor()
{
    // The name is checked again here rather than trusting the button's enabled state.
    const QString yedek = txt_konum->text();
    if (!yedek_adi_mi(yedek))
        return;
    // A file that another program left in the middle of a change is said as such.
    if (auto engel = yan_dosya_engeli(yedek)) {
        hata_goster(QStringLiteral("Seçilen yedek dosyası bu hâliyle geri yüklenemez.\n") + *engel
                    + QStringLiteral("\nGeri yükleme yapılmadı; verileriniz olduğu gibi duruyor."));
        return;
    }
    // Only a database of this program may replace the user's data. The
    // schema and the size are read here; the copy is checked in full (its
    // pages and values) before it takes the database's place.
    QString neden;
    // The size is checked only when the schema passes, so `neden` holds the reason of the first
    // check that failed.
    if (!program_semasi_mi(yedek, &neden) || !yedek_boyutu_uygun(yedek, &neden)) {
        hata_goster(yabanci_dosya_mesaji + QStringLiteral("\n\n") + neden);
        return;
    }
    // raise puts the confirmation above the other frames in the shared cell.
    Frame2->show();
    Frame2->raise();
    // Under the confirmation the keyboard reaches no input: the file
    // confirmed is the file restored.
    Frame1->setEnabled(false);
    // The safe answer first: Enter or Space alone never overwrites the data.
    ZemkoXPButton8->setFocus(Qt::OtherFocusReason);
}

// Undoes geri_yukle_sor's switch: the input frame takes the keyboard again and the focus returns
// to Geri Yükle.
void frm_geriyukleme::hayir()
{
    Frame2->hide();
    Frame1->setEnabled(true);
    ZemkoXPButton5->setFocus(Qt::OtherFocusReason);
}

// Reads Frame2's own hidden flag, not its visibility, so this stays true even while the whole
// window is hidden.
bool frm_geriyukleme::dosya_denetlendi() const { return !Frame2->isHidden(); }

void frm_geriyukleme::evet()
{
    // The progress frame covers the button, but the keyboard still reaches
    // it: a restore under way is never started again.
    if (!kopyalaniyor_)
        frame_geriyukle->baslat();
}

void frm_geriyukleme::kopyala()
{
    QString neden;
    // Takes the main program's lock into is_. On any failure sonuc_bildir ends the program at
    // once, with nothing copied.
    const geri_yukleme_sonucu s = geri_yuklemeyi_hazirla(txt_konum->text(), yollar_, is_, &neden);
    if (s != geri_yukleme_sonucu::tamam) {
        sonuc_bildir(s, neden);
        return;
    }
    // The copy runs on a thread of its own from here; the bar follows it
    // from 80 to 100.
    auto* kopya = new kopya_surucusu(std::move(is_.kopya), this);
    connect(kopya, &kopya_surucusu::ilerledi, this, [this](int y) { frame_geriyukle->is_ilerledi(y); });
    connect(kopya, &kopya_surucusu::bitti, this, [this, kopya] {
        // Released before sonuc_bildir restarts the main program, so the restarted program does
        // not meet this lock.
        is_.kilit.reset();
        // Starts with the copy's own error text. geri_yukleme_sonucu_bul may replace it with a
        // note beside a success.
        QString metin = kopya->is().hata();
        const geri_yukleme_sonucu sonuc = geri_yukleme_sonucu_bul(kopya->is(), yollar_, &metin);
        sonuc_bildir(sonuc, metin);
    });
    // Set only once preparation has succeeded; from here closeEvent refuses to close and evet
    // starts nothing.
    kopyalaniyor_ = true;
    kopya->baslat();
}

void frm_geriyukleme::sonuc_bildir(geri_yukleme_sonucu s, const QString& neden)
{
    // Cleared first, so the close that hide and the program's end bring is no longer refused.
    kopyalaniyor_ = false;
    frame_geriyukle->bitir();
    // Example: an empty `neden` adds nothing; "x" adds "\n\nx" after the message. The program_acik
    // case uses its own fixed text and ignores `neden`.
    const QString ayrinti = neden.isEmpty() ? QString() : QStringLiteral("\n\n") + neden;
    switch (s) {
    case geri_yukleme_sonucu::tamam:
        bilgi_goster(QStringLiteral("Geri Yükleme İşlemi Başarıyla Tamamlandı.") + ayrinti);
        break;
    case geri_yukleme_sonucu::yabanci_dosya:
        hata_goster(yabanci_dosya_mesaji + ayrinti);
        break;
    case geri_yukleme_sonucu::program_acik:
        hata_goster(QStringLiteral("Geri Yükleme İşlemi Gerçekleştirilemedi.Lütfen Tekrar Deneyiniz.\n"
                                   "Tarsolin programı açıkken veriler geri yüklenemez; verileriniz değiştirilmedi."));
        break;
    case geri_yukleme_sonucu::kopyalanamadi:
        hata_goster(QStringLiteral("Geri Yükleme İşlemi Gerçekleştirilemedi.Lütfen Tekrar Deneyiniz.") + ayrinti);
        break;
    }
    // Every outcome, success or failure, ends the same way: hide, restart the main program, exit
    // code 0.
    hide();
    bitir();
    program_bitir(0);
}

void frm_geriyukleme::bitir()
{
    // Both sonuc_bildir and closeEvent reach here; the flag starts the main program at most once.
    if (bitti_)
        return;
    bitti_ = true;
    frame_geriyukle->durdur();
    ana_programi_baslat(yollar_);
}

void frm_geriyukleme::keyPressEvent(QKeyEvent* e)
{
    // Only Esc with no modifier, apart from the keypad flag, acts like the close box; Shift+Esc,
    // for example, goes to QWidget. An auto-repeated Esc is consumed without closing again.
    if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!e->isAutoRepeat())
            close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frm_geriyukleme::closeEvent(QCloseEvent* e)
{
    // A copy under way finishes first: it ends with the message and the
    // main program's start anyway.
    if (kopyalaniyor_) {
        // The close is ignored, not deferred: the window stays open until sonuc_bildir hides it.
        e->ignore();
        return;
    }
    // Closing before the last step restores nothing; the main program starts again.
    bitir();
    e->accept();
}
