/*
 * Finds a customer for the customer statement. A field combo and a search box narrow the list, and
 * each change of the search text reloads it through `musteri_bul_kaynagi`. Up and Down in the
 * search box move the grid's current row. Enter or a double click calls `musteri_sec`, which
 * writes the row's number, code, company and name into the statement when `lbl_form` reads "1",
 * then closes. On close, `kapanirken` enables the statement again and, when `secildi_` was set by
 * a pick, focuses its "Raporla".
 */
#include "reports/frm_musteribul.h"

#include "reports/core/ekstre.h"
#include "reports/frm_musteriekstresi.h"
#include "reports/rapor_penceresi.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

frm_musteribul::frm_musteribul() : alt_pencere(QStringLiteral("frm_musteribul"), QStringLiteral("MÜŞTERİ BUL"))
{
    auto* dis = new QVBoxLayout(govde());
    dis->setContentsMargins(14, 12, 14, 14);
    dis->setSpacing(10);

    auto* cerceve = new QGroupBox(QStringLiteral("Arama"), govde());
    auto* g = new QGridLayout(cerceve);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
    auto* e1 = new QLabel(QStringLiteral("Aranan Alan"), cerceve);
    auto* e2 = new QLabel(QStringLiteral("Aranan Bilgi"), cerceve);
    cm_aramakriter = new QComboBox(cerceve);
    cm_aramakriter->setObjectName(QStringLiteral("cm_aramakriter"));
    cm_aramakriter->setMinimumWidth(150);
    txt_aranan = new QLineEdit(cerceve);
    txt_aranan->setObjectName(QStringLiteral("txt_aranan"));
    // The search text is limited to 50 characters.
    txt_aranan->setMaxLength(50);
    QFont kalin = txt_aranan->font();
    kalin.setBold(true);
    txt_aranan->setFont(kalin);
    QPalette p = txt_aranan->palette();
    p.setColor(QPalette::Text, renk::deger_yazisi);
    txt_aranan->setPalette(p);
    odak_rengi(txt_aranan, renk::kutu_zemini, false);
    e1->setBuddy(cm_aramakriter);
    e2->setBuddy(txt_aranan);
    g->addWidget(e1, 0, 0);
    g->addWidget(cm_aramakriter, 1, 0);
    g->addWidget(e2, 0, 1);
    g->addWidget(txt_aranan, 1, 1);
    g->setColumnStretch(1, 1);
    dis->addWidget(cerceve);

    // The model belongs to this window. It carries the three fields the grid shows; `musteri_sec`
    // also reads "musterino" from the same rows.
    Data1 = new sorgu_modeli(this);
    Data1->sutun_ekle(QStringLiteral("musterikodu"), QStringLiteral("Müşteri Kodu"));
    Data1->sutun_ekle(QStringLiteral("adisoyadi"), QStringLiteral("Adı, Soyadı"));
    Data1->sutun_ekle(QStringLiteral("firmaadi"), QStringLiteral("Firma Adı"));
    TDBGrid1 = new QTableView(govde());
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    izgara_hazirla(TDBGrid1, Data1);
    sutun_genislikleri(TDBGrid1, {tipik::musteri_kodu, tipik::adisoyadi, tipik::firmaadi});
    // With click-only focus, Tab does not stop on the grid, so typing stays in the search box. The
    // event filter below moves the grid row instead.
    TDBGrid1->setFocusPolicy(Qt::ClickFocus);
    dis->addWidget(TDBGrid1, 1);

    // "1" is the only caller code that `musteri_sec` and `kapanirken` act on. The label is hidden
    // because it only carries state.
    lbl_form = new QLabel(QStringLiteral("1"), govde());
    lbl_form->setObjectName(QStringLiteral("lbl_form"));
    lbl_form->hide();

    setTabOrder(txt_aranan, cm_aramakriter);
    // The filter sees each key before the line edit, so Up, Down and Enter can be taken from it.
    txt_aranan->installEventFilter(this);

    connect(txt_aranan, &QLineEdit::textChanged, this, &frm_musteribul::musteri_arama);
    // Another field only moves the focus back; the list follows at the next change.
    connect(cm_aramakriter, &QComboBox::activated, this, [this] { txt_aranan->setFocus(); });
    connect(TDBGrid1, &QTableView::doubleClicked, this, &frm_musteribul::musteri_sec);
    // Clicking a header sorts the rows. The current direction is kept in `sort_direction`.
    baslik_siralamasi_bagla(TDBGrid1, Data1, &sort_direction);

    boyut_twip(8400, 6600);
}

void frm_musteribul::yukle()
{
    pencere_ortala(this);
    // "Adı,Soyadı" is preselected as the search field, and the full customer table is listed
    // before anything is typed.
    liste_doldur(cm_aramakriter, musteri_bul_alanlari(), QStringLiteral("Adı,Soyadı"));
    kayit_kaynagi hepsi;
    hepsi.secim = QStringLiteral("select * from musterikart");
    listeyi_ac(hepsi);
    // The search box holds the focus once the window is on screen.
    QTimer::singleShot(0, txt_aranan, [k = txt_aranan] { k->setFocus(); });
}

// On a database error the message is shown and the grid keeps its previous rows. Otherwise the
// first row is made current.
void frm_musteribul::listeyi_ac(const kayit_kaynagi& kaynak)
{
    try {
        Data1->kaynak_ayarla(kaynak);
    } catch (const veritabani_hatasi& e) {
        hata_goster(QStringLiteral("Müşteri listesi okunamadı: ") + e.aciklama());
        return;
    }
    satira_git(TDBGrid1, 0);
}

// Runs on every text change, including the change to an empty box. The list is rebuilt each time.
void frm_musteribul::musteri_arama()
{
    listeyi_ac(musteri_bul_kaynagi(cm_aramakriter->currentText(), txt_aranan->text()));
}

void frm_musteribul::musteri_sec()
{
    // With no rows there is nothing to pick, and the window stays open.
    if (Data1->rowCount() < 1)
        return;
    const int satir = gecerli_satir(TDBGrid1);
    // A null field becomes an empty string.
    auto metin = [&](const char* alan) {
        const QVariant v = Data1->deger(satir, QLatin1String(alan));
        return v.isNull() ? QString() : v.toString();
    };
    // The customer number is set before the three boxes. `musterino_ayarla` resets the statement
    // for the new customer, enables "Raporla" and emits its signal. For any other caller code
    // nothing is written and the window only closes.
    if (lbl_form->text() == QLatin1String("1")) {
        frm_musteriekstresi* e = frm_musteriekstresi::ornek();
        e->musterino_ayarla(metin("musterino"));
        e->txt_musterikodu->setText(metin("musterikodu"));
        e->txt_firmaadi->setText(metin("firmaadi"));
        e->txt_adisoyadi->setText(metin("adisoyadi"));
        secildi_ = true;
    }
    kapat();
}

// This does nothing unless the caller is the statement and the statement window is loaded. The
// statement is enabled again whether or not a customer was picked.
void frm_musteribul::kapanirken()
{
    if (lbl_form->text() != QLatin1String("1") || !frm_musteriekstresi::yuklu())
        return;
    frm_musteriekstresi* e = frm_musteriekstresi::ornek();
    e->setEnabled(true);
    // With its customer chosen, the statement's next step is "Raporla".
    if (secildi_)
        e->button_raporla->setFocus(Qt::OtherFocusReason);
}

bool frm_musteribul::eventFilter(QObject* o, QEvent* e)
{
    if (o == txt_aranan && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int satir = gecerli_satir(TDBGrid1);
            // Up subtracts one and Down adds one. The move is made only when a current row exists
            // and the new row is inside the list: at row 0 Up gives −1, and nothing moves.
            const int yeni = satir + (k->key() == Qt::Key_Up ? -1 : 1);
            if (satir >= 0 && yeni >= 0 && yeni < Data1->rowCount())
                satira_git(TDBGrid1, yeni);
            // The key is consumed, so the line edit never sees it. The caret is put at the end of
            // the text.
            txt_aranan->end(false);
            return true;
        }
        // Enter in the search box picks the current row, the same as a double click.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            musteri_sec();
            return true;
        default:
            break;
        }
    }
    return alt_pencere::eventFilter(o, e);
}
