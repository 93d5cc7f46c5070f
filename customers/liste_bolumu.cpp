/*
 * Builds the customer search column: a title strip, a framed field chooser with an upper-casing
 * search box, and a table over Data1. User actions become two signals: aranan_degisti after each
 * text change, and secim_degisti after a click (via Timer1), an arrow key in the search box, or a
 * row change. Program moves go through satira_git_sessiz, whose sessiz_ flag silences the
 * row-change signal. Loading, searching, refreshing, finding a customer and sorting each set or
 * refresh Data1's source in a database step, then stand on a row.
 */
#include "customers/liste_bolumu.h"

#include "customers/panel_araclari.h"
#include "common/metin.h"
#include "common/sorgu_modeli.h"
#include "common/ui/guvenli_adim.h"
#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/pencere.h"
#include "common/ui/tema.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

liste_bolumu::liste_bolumu(QWidget* ust) : QWidget(ust)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    Picture6 = new baslik_seridi(QStringLiteral("Müşteri Arama"), false, this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->surukleme_ayarla(baslik_seridi::surukleme::sol_dugme);
    y->addWidget(Picture6);

    auto* ic = new QVBoxLayout;
    ic->setContentsMargins(6, 4, 6, 6);
    ic->setSpacing(6);
    ic->addWidget(arama_kur());
    ic->addWidget(izgara_kur(), 1);
    y->addLayout(ic, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // A click only starts this single-shot timer and its timeout emits secim_degisti, so the
    // signal comes 50 ms later; a second click within that time restarts the timer and gives one
    // signal.
    Timer1->setInterval(50);
    // 392 pixels wide, wider where its captions and lists need it.
    ensurePolished();
    // Polishing first applies the style and font, so the size hint is measured as shown.
    setFixedWidth(std::max(392, minimumSizeHint().width()));
    olaylari_bagla();
}

// The search field and the search box in their frame.
QWidget* liste_bolumu::arama_kur()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QGridLayout(Frame1);
    f->setContentsMargins(8, 4, 8, 8);
    f->setHorizontalSpacing(8);
    f->setVerticalSpacing(6);
    auto* l1 = new QLabel(QStringLiteral("Aranan Alan"), Frame1);
    auto* l2 = new QLabel(QStringLiteral("Aranan Bilgi"), Frame1);
    cm_aramakriter = new QComboBox(Frame1);
    cm_aramakriter->setObjectName(QStringLiteral("cm_aramakriter"));
    cm_aramakriter->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; color: %2; }")
                                      .arg(renk::gosterge_zemini.name(), renk::deger_yazisi.name()));
    txt_aranan = new QLineEdit(Frame1);
    txt_aranan->setObjectName(QStringLiteral("txt_aranan"));
    // The search text is cut at 50 characters.
    txt_aranan->setMaxLength(50);
    mavi_yazi(txt_aranan);
    odak_rengi(txt_aranan, renk::gosterge_zemini, false);
    l1->setBuddy(cm_aramakriter);
    l2->setBuddy(txt_aranan);
    f->addWidget(l1, 0, 0);
    f->addWidget(cm_aramakriter, 0, 1);
    f->addWidget(l2, 1, 0);
    f->addWidget(txt_aranan, 1, 1);
    f->setColumnStretch(1, 1);
    return Frame1;
}

QWidget* liste_bolumu::izgara_kur()
{
    TDBGrid1 = new QTableView(this);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    Data1 = new sorgu_modeli(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->sutun_ekle(QStringLiteral("musterikodu"), QStringLiteral("Müşteri Kodu"));
    Data1->sutun_ekle(QStringLiteral("adisoyadi"), QStringLiteral("Adı, Soyadı"));
    Data1->sutun_ekle(QStringLiteral("firmaadi"), QStringLiteral("Firma Adı"));
    izgara_hazirla(TDBGrid1, Data1);
    // The widths follow the order of the three sutun_ekle calls above.
    sutun_genislikleri(TDBGrid1, {tipik::musteri_kodu, tipik::adisoyadi, tipik::firmaadi});
    return TDBGrid1;
}

void liste_bolumu::olaylari_bagla()
{
    // The filter lets eventFilter take Up and Down before the line edit handles them.
    txt_aranan->installEventFilter(this);
    connect(txt_aranan, &QLineEdit::textChanged, this, [this](const QString& metin) {
        const QString buyuk = buyuk_harf(metin);
        // setText fires textChanged again with text that is already upper case, so each edit emits
        // aranan_degisti once, from the second run.
        if (buyuk != metin) {
            // The change handler runs again for the upper-case text.
            const int imlec = txt_aranan->cursorPosition();
            txt_aranan->setText(buyuk);
            // setText puts the caret at the end; restoring it keeps typing in the middle of the
            // text in place.
            txt_aranan->setCursorPosition(imlec);
            return;
        }
        Q_EMIT aranan_degisti();
    });
    // activated comes only from the user; the focus moves only while aramaya_ac leaves the box
    // enabled.
    connect(cm_aramakriter, &QComboBox::activated, this, [this] {
        if (txt_aranan->isEnabled())
            txt_aranan->setFocus();
    });
    connect(TDBGrid1, &QTableView::clicked, Timer1, qOverload<>(&QTimer::start));
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        Q_EMIT secim_degisti();
    });
    // Program moves also change the current row; sessiz_ is true during them, so only the user's
    // moves are announced.
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!sessiz_)
            Q_EMIT secim_degisti();
    });
    // Only forwards the column; sorting happens when basliga_gore_sirala is called.
    connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &liste_bolumu::baslik_tiklandi);
}

bool liste_bolumu::eventFilter(QObject* o, QEvent* e)
{
    // The arrow keys in the search box move the list; the caret stays at
    // the end of the text.
    if (o == txt_aranan && e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if (tus != Qt::Key_Up && tus != Qt::Key_Down)
            return false;
        const int satir = gecerli_satir(TDBGrid1);
        // With no current row nothing moves. At the edges nothing moves either: Up on row 0 stays,
        // and so does Down on the last row.
        if (satir >= 0) {
            if (tus == Qt::Key_Up && satir >= 1)
                satira_git_sessiz(satir - 1);
            else if (tus == Qt::Key_Down && satir + 1 < Data1->rowCount())
                satira_git_sessiz(satir + 1);
        }
        txt_aranan->end(false);
        // The move itself was silent, so one secim_degisti is emitted here, even at an edge,
        // whenever the list has rows.
        if (!bos_mu())
            Q_EMIT secim_degisti();
        // True consumes the key, so the line edit never acts on it.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void liste_bolumu::yukle()
{
    {
        // The blocker keeps the combo from emitting signals while it is filled.
        const QSignalBlocker b(cm_aramakriter);
        liste_doldur(cm_aramakriter, arama_ogeleri(), QStringLiteral("Adı,Soyadı"));
    }
    vt_adimi([this] { Data1->kaynak_ayarla(musteri_listesi_kaynagi()); },
             QStringLiteral("Müşteri listesi okunamadı: "));
    // Standing on the first row announces no selection.
    satira_git_sessiz(0);
}

void liste_bolumu::satira_git_sessiz(int satir)
{
    sessiz_ = true;
    satira_git(TDBGrid1, satir);
    sessiz_ = false;
}

bool liste_bolumu::listeyi_oku(const std::function<void()>& adim)
{
    const std::optional<QString> hata = vt_hatasi(adim);
    if (hata) {
        // On an error the rows are dropped, but the current source is kept.
        Data1->bosalt(Data1->kaynak());
        hata_goster(QStringLiteral("Müşteri listesi okunamadı.\n\n") + *hata);
    }
    return !hata;
}

bool liste_bolumu::ara()
{
    // The search text travels as a value, so only a broken database refuses
    // it; the list and the card then stay as they were.
    if (!vt_adimi(
            [this] {
                Data1->kaynak_ayarla(
                    musteri_arama_kaynagi(arama_alani(cm_aramakriter->currentText()), txt_aranan->text()));
            },
            QStringLiteral("Müşteri araması yapılamadı.\n\n")))
        return false;
    // Only a successful search moves to the first row; a refused one returns before this.
    satira_git_sessiz(0);
    return true;
}

void liste_bolumu::musteri_listesi_yenile()
{
    // Whether or not the read succeeds, the list then stands on its first row.
    listeyi_oku([this] { Data1->yenile(); });
    satira_git_sessiz(0);
}

bool liste_bolumu::musteriye_git(qint64 no)
{
    int satir = -1;
    const bool okundu = listeyi_oku([this, no, &satir] {
        const auto bul = [this, no] { return Data1->satir_bul(QStringLiteral("musterino"), no); };
        Data1->yenile();
        satir = bul();
        // The text is cleared under a blocker, so no aranan_degisti starts a new search that would
        // replace the full list set next.
        if (satir < 0) {
            // The list's search leaves the stored customer out: show them all.
            {
                const QSignalBlocker b(txt_aranan);
                txt_aranan->clear();
            }
            Data1->kaynak_ayarla(musteri_listesi_kaynagi());
            satir = bul();
        }
    });
    if (okundu)
        satira_git_sessiz(std::max(satir, 0));
    return okundu;
}

bool liste_bolumu::basliga_gore_sirala(int sutun, QString& sort_direction)
{
    // With no rows, sort_direction is not flipped.
    if (bos_mu())
        return false;
    const QString alan = Data1->sutun_alani(sutun);
    // A column with no field name sorts nothing.
    if (alan.isEmpty())
        return false;
    sort_direction_cevir(sort_direction);
    kayit_kaynagi k = Data1->kaynak();
    // The sort goes onto a copy, so Data1's own source changes only if kaynak_ayarla succeeds.
    k.sirala(alan, sort_direction);
    // A refused order leaves the list with its rows and order.
    if (!vt_adimi([&] { Data1->kaynak_ayarla(k); }, QStringLiteral("Müşteri listesi sıralanamadı.\n\n")))
        return false;
    satira_git_sessiz(0);
    return true;
}

void liste_bolumu::aramaya_ac(bool acik)
{
    txt_aranan->setEnabled(acik);
    Frame1->setEnabled(acik);
    TDBGrid1->setEnabled(acik);
}

bool liste_bolumu::bos_mu() const { return Data1->rowCount() < 1; }

qint64 liste_bolumu::gecerli_musterino() const
{
    // A missing row or an empty value reads as 0 through toLongLong.
    return Data1->deger(gecerli_satir(TDBGrid1), QStringLiteral("musterino")).toLongLong();
}

musteri_bilgisi liste_bolumu::gecerli_musteri() const
{
    const int satir = gecerli_satir(TDBGrid1);
    auto alan = [&](const char* ad) {
        const QVariant v = Data1->deger(satir, QLatin1String(ad));
        // A NULL field gives a null QString rather than the variant's text.
        return v.isNull() ? QString() : v.toString();
    };
    musteri_bilgisi m;
    m.musterikodu = alan("musterikodu");
    m.firmaadi = alan("firmaadi");
    m.adisoyadi = alan("adisoyadi");
    m.telefon1 = alan("telefon1");
    m.telefon2 = alan("telefon2");
    m.faks = alan("faks");
    m.adres = alan("adres");
    m.aciklama = alan("aciklama");
    m.odemegunu = alan("odemegunu");
    return m;
}
