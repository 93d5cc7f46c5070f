#include "shell/frm_dizingozat.h"

#include "common/ayarlar.h"
#include "common/ui/mesaj.h"
#include "shell/frm_yedekleme.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// File systems that hold no user folders (kernel views, memory, packages).
bool sanal_mi(const QStorageInfo& v)
{
    static const QSet<QByteArray> turler = {
        "proc",    "sysfs",    "devtmpfs",   "devpts",   "tmpfs",    "ramfs",       "cgroup",    "cgroup2",
        "mqueue",  "debugfs",  "tracefs",    "securityfs", "pstore", "bpf",         "configfs",  "fusectl",
        "hugetlbfs", "autofs", "binfmt_misc", "efivarfs", "nsfs",    "rpc_pipefs",  "squashfs",
        "fuse.gvfsd-fuse", "fuse.portal", "fuse.snapfuse"};
    if (turler.contains(v.fileSystemType()))
        return true;
    const QString kok = v.rootPath();
    for (const char* onek : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot"}) {
        const QString o = QLatin1String(onek);
        if ((kok == o || kok.startsWith(o + u'/')) && !kok.startsWith(QLatin1String("/run/media/")))
            return true;
    }
    return false;
}

// Whether `ust` is the folder `yol` itself or a folder above it.
bool yolun_ustunde(const QString& ust, const QString& yol)
{
    return yol == ust || yol.startsWith(ust.endsWith(u'/') ? ust : ust + u'/');
}
} // namespace

QList<QPair<QString, QString>> frm_dizingozat::suruculer()
{
    QList<QPair<QString, QString>> liste;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || sanal_mi(v))
            continue;
        const QString kok = v.rootPath();
        QString metin = kok;
        if (!v.name().isEmpty())
            metin += QStringLiteral(" [%1]").arg(v.name());
        liste.append({kok, metin});
    }
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return liste;
}

frm_dizingozat* frm_dizingozat::ornek()
{
    return tekil<frm_dizingozat>(QStringLiteral("frm_dizingozat"), [] { return new frm_dizingozat; });
}

bool frm_dizingozat::yuklu() { return yuklu_pencere(QStringLiteral("frm_dizingozat")) != nullptr; }

frm_dizingozat::frm_dizingozat() : alt_pencere(QStringLiteral("frm_dizingozat"), QStringLiteral("Klasöre Gözat"))
{
    Picture2 = Picture4;
    Label23 = Label22;
    ZemkoXPButton9 = ZemkoXPButton3;
    Picture2->surukleme_ayarla(baslik_seridi::surukleme::her_dugme);

    auto* y = new QVBoxLayout(govde());
    y->setContentsMargins(12, 12, 12, 12);
    y->setSpacing(8);
    y->addWidget(surucu_listesini_kur());
    y->addWidget(dizin_listesini_kur(), 1);
    y->addWidget(secilen_dizini_kur());
    y->addLayout(tamam_dugmesini_kur());
    olaylari_bagla();
    boyut_twip(5700, 6000);
}

QWidget* frm_dizingozat::surucu_listesini_kur()
{
    Drive1 = new QComboBox(govde());
    Drive1->setObjectName(QStringLiteral("Drive1"));
    for (const auto& [kok, metin] : suruculer())
        Drive1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), metin, kok);
    return Drive1;
}

QWidget* frm_dizingozat::dizin_listesini_kur()
{
    dizinler = new QFileSystemModel(this);
    dizinler->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dizinler->setReadOnly(true);
    Dir1 = new QTreeView(govde());
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(dizinler);
    for (int i = 1; i < dizinler->columnCount(); ++i)
        Dir1->hideColumn(i);
    Dir1->setHeaderHidden(true);
    Dir1->setUniformRowHeights(true);
    Dir1->setAnimated(false);
    return Dir1;
}

QWidget* frm_dizingozat::secilen_dizini_kur()
{
    Frame1 = new QGroupBox(QStringLiteral("Seçilen Dizin"), govde());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fy = new QHBoxLayout(Frame1);
    fy->setContentsMargins(8, 12, 8, 8);
    txt_dizin = new QLineEdit(Frame1);
    txt_dizin->setObjectName(QStringLiteral("txt_dizin"));
    txt_dizin->setReadOnly(true);
    fy->addWidget(txt_dizin);
    return Frame1;
}

QLayout* frm_dizingozat::tamam_dugmesini_kur()
{
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    ZemkoXPButton10 = new QPushButton(QStringLiteral("Tamam"), govde());
    ZemkoXPButton10->setObjectName(QStringLiteral("ZemkoXPButton10"));
    ZemkoXPButton10->setMinimumSize(100, 28);
    alt->addWidget(ZemkoXPButton10);
    return alt;
}

// The drive list and the folder list's selection are connected once the
// window has made its first choice (yukle).
void frm_dizingozat::olaylari_bagla()
{
    // The file system model reads folders in the background: each folder
    // read may push the chosen one out of view, so it is brought back.
    connect(dizinler, &QFileSystemModel::directoryLoaded, this, [this](const QString& yol) {
        if (!gosterilen_.isEmpty() && (yolun_ustunde(yol, gosterilen_) || yolun_ustunde(gosterilen_, yol)))
            dizine_kaydir();
    });
    // It also sorts a folder's rows after reading them, which moves them
    // under the view without scrolling it.
    connect(dizinler, &QAbstractItemModel::layoutChanged, this, [this] {
        if (!gosterilen_.isEmpty())
            dizine_kaydir();
    });
    // The user takes over by scrolling the list or by opening a folder off
    // the way to the chosen one: the list then stays where the user put it.
    connect(Dir1->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { gosterilen_.clear(); });
    connect(Dir1, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        if (!yolun_ustunde(dizinler->filePath(i), gosterilen_))
            gosterilen_.clear();
    });
    // The chosen folder box takes no typing (eventFilter).
    txt_dizin->installEventFilter(this);
    connect(ZemkoXPButton10, &QPushButton::clicked, this, &frm_dizingozat::tamam);
}

void frm_dizingozat::yukle()
{
    pencere_ortala(this);
    // The lists start at the process's current drive and folder.
    const QString simdiki = QDir::currentPath();
    const QString kok = QStorageInfo(simdiki).rootPath();
    int sira = Drive1->findData(kok);
    if (sira < 0)
        sira = Drive1->count() > 0 ? 0 : -1;
    if (sira >= 0) {
        Drive1->setCurrentIndex(sira);
        surucu_sec(sira);
        if (Drive1->itemData(sira).toString() == kok)
            dizin_sec(simdiki);
    }
    connect(Drive1, &QComboBox::currentIndexChanged, this, &frm_dizingozat::surucu_sec);
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, &frm_dizingozat::dizin_degisti);
    txt_dizin->setText(program_klasoru());
}

void frm_dizingozat::surucu_sec(int sira)
{
    if (sira < 0 || sira == surucu_sirasi_)
        return;
    const QString kok = Drive1->itemData(sira).toString();
    const QFileInfo bilgi(kok);
    if (kok.isEmpty() || !bilgi.isDir() || !bilgi.isReadable() || !bilgi.isExecutable()) {
        const QString metin = Drive1->itemText(sira);
        // The lists stay on the drive they showed.
        if (surucu_sirasi_ >= 0) {
            const QSignalBlocker b(Drive1);
            Drive1->setCurrentIndex(surucu_sirasi_);
        }
        hata_goster(metin + QStringLiteral(" sürücüsüne erişim sağlanamadı."));
        return;
    }
    surucu_sirasi_ = sira;
    gosterilen_.clear();
    Dir1->setRootIndex(dizinler->setRootPath(kok));
    if (Dir1->selectionModel()) {
        const QSignalBlocker b(Dir1->selectionModel());
        Dir1->setCurrentIndex({});
    }
    txt_dizin->setText(kok);
}

void frm_dizingozat::dizin_sec(const QString& klasor)
{
    const QModelIndex i = dizinler->index(klasor);
    if (!i.isValid())
        return;
    gosterilen_ = dizinler->filePath(i);
    Dir1->setCurrentIndex(i);
    for (QModelIndex ust = i.parent(); ust.isValid(); ust = ust.parent())
        Dir1->expand(ust);
    Dir1->expand(i);
    dizine_kaydir();
}

void frm_dizingozat::dizine_kaydir()
{
    const QModelIndex i = dizinler->index(gosterilen_);
    if (i.isValid())
        Dir1->scrollTo(i, QAbstractItemView::PositionAtTop);
}

void frm_dizingozat::dizin_degisti()
{
    const QModelIndex i = Dir1->currentIndex();
    if (!i.isValid())
        return;
    const QString yol = dizinler->filePath(i);
    if (yol != gosterilen_)
        gosterilen_.clear(); // the user took over
    txt_dizin->setText(yol);
}

void frm_dizingozat::tamam()
{
    if (lbl_gelenform == QLatin1String("1") && frm_yedekleme::yuklu())
        frm_yedekleme::ornek()->txt_konum->setText(txt_dizin->text());
    kapat();
}

bool frm_dizingozat::eventFilter(QObject* o, QEvent* e)
{
    // The chosen folder box takes no typing: the focus moves on to the folder list.
    if (o == txt_dizin && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Dir1, qOverload<>(&QWidget::setFocus));
    return alt_pencere::eventFilter(o, e);
}
