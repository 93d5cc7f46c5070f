/*
 * Builds and drives the entry window for one movement kind. The constructor lays out the customer
 * header, the kind's inputs and the button row, then sets the tab order and the event links. The
 * opener hands in the customer with musteri_ayarla, then either prepares a new movement with
 * yeni_islem or loads a stored one with hareket_doldur. Kaydet checks the amounts, passes the raw
 * texts to the core save and emits kaydedildi. Kinds with two amounts then close; the others
 * switch to a TAMAM state whose Makbuz button opens the receipt preview. Only two-amount kinds
 * create the second amount box and the delivery boxes, so those pointers are checked before use.
 */
#include "movements/frm_islem.h"

#include "movements/core/hareket.h"
#include "movements/frm_makbuz_onizleme.h"
#include "movements/makbuz_blogu.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/veritabani.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The registration name for each kind, so ornek and yuklu find or create a separate single window
// per kind.
QString pencere_adi(islem_turu t)
{
    switch (t) {
    case islem_turu::alis: return QStringLiteral("frm_alis");
    case islem_turu::satis: return QStringLiteral("frm_satis");
    case islem_turu::odeme: return QStringLiteral("frm_odeme");
    case islem_turu::tahsilat: return QStringLiteral("frm_tahsilat");
    }
    return {};
}

// For example, satis gives "SATIŞ İŞLEMİ".
QString baslik(islem_turu t) { return islem_turu_metni(t) + QStringLiteral(" İŞLEMİ"); }


// Client sizes in twips, by kind.
QSize boyut(islem_turu t)
{
    // The same heights are used at construction and by yukseklik_ayarla as the lower bound when
    // the customer lines wrap.
    switch (t) {
    case islem_turu::alis: return {6600, 6630};
    case islem_turu::satis: return {6600, 6720};
    case islem_turu::odeme: return {6840, 5310};
    case islem_turu::tahsilat: return {6840, 5295};
    }
    return {};
}

QFrame* gri_cizgi(QWidget* ust)
{
    auto* c = new QFrame(ust);
    c->setFrameShape(QFrame::HLine);
    c->setFrameShadow(QFrame::Plain);
    c->setFixedHeight(1);
    // One colour drives both the text colour and the background, so the one-pixel line shows
    // whichever of the two the style applies.
    c->setStyleSheet(QStringLiteral("color: %1; background: %1;").arg(renk::ayirici_cizgi.name()));
    return c;
}

QLabel* baslik_etiketi(const QString& metin, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The maximum length bounds what can be typed: 50 characters for the document number and delivery
// fields, 250 for the note.
QLineEdit* metin_girdisi(QWidget* ust, const char* ad, int sinir)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QLatin1String(ad));
    k->setMaxLength(sinir);
    return k;
}

// 160 pixels, or what the control needs under a larger font.
void sabit_genislik(QWidget* w)
{
    // The widget is polished first so its size hint reflects the final style and font. For
    // example, a hint of 190 gives a width of 190, and a hint of 120 gives 160.
    w->ensurePolished();
    w->setFixedWidth(std::max(160, w->minimumSizeHint().width()));
}

tutar_kutusu* tutar_girdisi(QWidget* ust, const char* ad)
{
    auto* k = new tutar_kutusu(ust);
    k->setObjectName(QLatin1String(ad));
    sabit_genislik(k);
    return k;
}
} // namespace

frm_islem* frm_islem::ornek(islem_turu tur)
{
    // Keyed by the kind's name, so each kind has its own instance; the lambda builds one when
    // tekil needs it.
    return tekil<frm_islem>(pencere_adi(tur), [tur] { return new frm_islem(tur); });
}

// Only checks for a registered window under the kind's name; it never creates one.
bool frm_islem::yuklu(islem_turu tur) { return yuklu_pencere(pencere_adi(tur)) != nullptr; }

// The order matters: the tab order and the event links refer to widgets created by the three
// building steps, and the kind's size is applied last, once the layout is complete.
frm_islem::frm_islem(islem_turu tur) : alt_pencere(pencere_adi(tur), baslik(tur)), tur_(tur)
{
    auto* dikey = new QVBoxLayout(govde());
    dikey->setContentsMargins(18, 12, 18, 14);
    dikey->setSpacing(10);
    musteri_satirlarini_kur(dikey);
    dikey->addWidget(gri_cizgi(govde()));
    girdileri_kur(dikey);
    dikey->addStretch(1);
    dikey->addWidget(gri_cizgi(govde()));
    dugmeleri_kur(dikey);
    sekme_sirasini_kur();
    olaylari_bagla();
    const QSize b = boyut(tur);
    boyut_twip(b.width(), b.height());
}

// The customer's code, contact and company, and the two hidden numbers.
void frm_islem::musteri_satirlarini_kur(QVBoxLayout* dikey)
{
    QWidget* g = govde();
    auto* ust = new QGridLayout;
    ust->setHorizontalSpacing(10);
    ust->setVerticalSpacing(4);
    ust->setColumnMinimumWidth(0, 104);
    auto deger_etiketi = [g](const char* ad) {
        auto* l = new QLabel(g);
        l->setObjectName(QLatin1String(ad));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: %1;").arg(renk::baslik_yazisi.name()));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long name or company takes more lines, never more width.
        l->setWordWrap(true);
        // A minimum width of 1 lets the grid narrow the label, so a long text wraps onto more
        // lines instead of widening the window.
        l->setMinimumWidth(1);
        return l;
    };
    lbl_musterikodu = deger_etiketi("lbl_musterikodu");
    lbl_adisoyadi = deger_etiketi("lbl_adisoyadi");
    lbl_firmaadi = deger_etiketi("lbl_firmaadi");
    ust->addWidget(baslik_etiketi(QStringLiteral("Müşteri Kodu:"), g), 0, 0);
    ust->addWidget(lbl_musterikodu, 0, 1);
    ust->addWidget(baslik_etiketi(QStringLiteral("Adı Soyadı:"), g), 1, 0);
    ust->addWidget(lbl_adisoyadi, 1, 1);
    ust->addWidget(baslik_etiketi(QStringLiteral("Firma Adı:"), g), 2, 0);
    ust->addWidget(lbl_firmaadi, 2, 1);
    ust->setColumnStretch(1, 1);
    dikey->addLayout(ust);

    // Both hidden numbers start at "0". lbl_hareketno's text is what islem_kaydet sends as the
    // movement number, and sil_tiklandi treats anything below 1 as "nothing to delete".
    lbl_musterino = new QLabel(QStringLiteral("0"), g);
    lbl_musterino->setObjectName(QStringLiteral("lbl_musterino"));
    lbl_musterino->hide();
    lbl_hareketno = new QLabel(QStringLiteral("0"), g);
    lbl_hareketno->setObjectName(QStringLiteral("lbl_hareketno"));
    lbl_hareketno->hide();
}

// The inputs, top to bottom; the amount and delivery boxes by kind.
void frm_islem::girdileri_kur(QVBoxLayout* dikey)
{
    QWidget* g = govde();
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(10);
    form->setColumnMinimumWidth(0, 104);
    int satir = 0;
    // Places a caption in column 0 and the control in column 1 on the current row, then moves to
    // the next row. With tl set, a "TL" label and a stretch follow the control, so a fixed-width
    // amount box keeps its width.
    auto ekle = [&](const QString& yazi, QWidget* w, bool tl = false) {
        form->addWidget(baslik_etiketi(yazi, g), satir, 0);
        if (tl) {
            auto* y = new QHBoxLayout;
            y->setSpacing(6);
            y->addWidget(w);
            y->addWidget(new QLabel(QStringLiteral("TL"), g));
            y->addStretch(1);
            form->addLayout(y, satir, 1);
        } else {
            form->addWidget(w, satir, 1);
        }
        ++satir;
    };
    // A control of fixed width at the left of its row.
    auto solda = [&](const QString& yazi, QWidget* w) {
        sabit_genislik(w);
        auto* y = new QHBoxLayout;
        y->addWidget(w);
        y->addStretch(1);
        form->addWidget(baslik_etiketi(yazi, g), satir, 0);
        // The post-increment puts the caption and the control on the same row before moving on.
        form->addLayout(y, satir++, 1);
    };

    DTPicker1 = new QDateTimeEdit(g);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    DTPicker1->setCalendarPopup(true);
    solda(QStringLiteral("İşlem Tarihi:"), DTPicker1);

    txt_belgeno = metin_girdisi(g, "txt_belgeno", 50);
    ekle(QStringLiteral("Belge No:"), txt_belgeno);

    cm_odemesekli = new QComboBox(g);
    cm_odemesekli->setObjectName(QStringLiteral("cm_odemesekli"));
    solda(QStringLiteral("Ödeme Şekli:"), cm_odemesekli);

    txt_toplamtutar = tutar_girdisi(g, "txt_toplamtutar");
    // The caption comes from the kind, with a colon appended.
    ekle(ilk_tutar_adi(tur_) + u':', txt_toplamtutar, true);

    // Only kinds with two amounts get these boxes; for the others the pointers stay null.
    if (iki_tutarli(tur_)) {
        txt_odedigitutar = tutar_girdisi(g, "txt_odedigitutar");
        ekle(ikinci_tutar_adi(tur_) + u':', txt_odedigitutar, true);
        txt_teslimalan = metin_girdisi(g, "txt_teslimalan", 50);
        txt_teslimyeri = metin_girdisi(g, "txt_teslimyeri", 50);
        // teslim_kutulari supplies the order: for ALIŞ, "Teslim Yeri" comes before "Teslim Alan".
        for (QLineEdit* k : teslim_kutulari())
            ekle(k == txt_teslimalan ? QStringLiteral("Teslim Alan:") : QStringLiteral("Teslim Yeri:"), k);
    }

    txt_aciklama = metin_girdisi(g, "txt_aciklama", 250);
    ekle(QStringLiteral("Açıklama:"), txt_aciklama);
    form->setColumnStretch(1, 1);
    dikey->addLayout(form);
}

// The button row: delete at the left, receipt in the middle, save at the right.
void frm_islem::dugmeleri_kur(QVBoxLayout* dikey)
{
    QWidget* g = govde();
    auto dugme = [g](const QString& metin, const char* ad) {
        auto* b = new QPushButton(metin, g);
        b->setObjectName(QLatin1String(ad));
        b->setMinimumSize(112, 32);
        b->setAutoDefault(false);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    // Delete stays hidden until hareket_doldur loads a stored movement, and Makbuz until
    // tamam_durumuna_gec.
    button_sil = dugme(QStringLiteral("İptal &Et"), "button_sil");
    button_sil->hide();
    button_yazdir = dugme(QStringLiteral("Mak&buz"), "button_yazdir");
    button_yazdir->hide();
    ZemkoXPButton1 = dugme(QStringLiteral("&Kaydet"), "ZemkoXPButton1");
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    dugmeler->addWidget(button_sil);
    dugmeler->addStretch(1);
    dugmeler->addWidget(button_yazdir);
    dugmeler->addStretch(1);
    dugmeler->addWidget(ZemkoXPButton1);
    dikey->addLayout(dugmeler);
}

// The inputs top to bottom, the buttons, the picker last.
void frm_islem::sekme_sirasini_kur()
{
    // The picker goes last: focusNextPrevChild wraps from it to txt_belgeno, so Tab and Enter
    // cycle through the window.
    QList<QWidget*> sira = {txt_belgeno, cm_odemesekli, txt_toplamtutar};
    if (txt_odedigitutar) {
        sira << txt_odedigitutar;
        for (QLineEdit* k : teslim_kutulari())
            sira << k;
    }
    sira << txt_aciklama << button_sil << button_yazdir << ZemkoXPButton1 << DTPicker1;
    for (int i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);
}

void frm_islem::olaylari_bagla()
{
    // The delivery boxes are null for kinds with one amount, hence the check.
    for (QLineEdit* k : {txt_belgeno, txt_teslimalan, txt_teslimyeri, txt_aciklama})
        if (k)
            metin_kutusu(k);
    enter_ilerlet(cm_odemesekli);
    // Enter in the picker acts like Tab, so the overridden focusNextPrevChild takes it to
    // txt_belgeno.
    enter_ile(DTPicker1, [this] { focusNextPrevChild(true); });
    tarih_kutusu(DTPicker1);

    connect(ZemkoXPButton1, &QPushButton::clicked, this, &frm_islem::kaydet_tiklandi);
    connect(button_sil, &QPushButton::clicked, this, &frm_islem::sil_tiklandi);
    connect(button_yazdir, &QPushButton::clicked, this, &frm_islem::makbuz_tiklandi);
}

QList<QLineEdit*> frm_islem::teslim_kutulari() const
{
    // A null txt_teslimalan marks a kind with one amount: there are no delivery boxes to order.
    if (!txt_teslimalan)
        return {};
    if (tur_ == islem_turu::alis)
        return {txt_teslimyeri, txt_teslimalan};
    return {txt_teslimalan, txt_teslimyeri};
}

void frm_islem::yukle()
{
    pencere_ortala(this);
    DTPicker1->setDateTime(simdi());
    // Kinds with two amounts default to "Açık Hesap", the others to "Nakit". Both amounts are
    // reset to zero.
    liste_doldur(cm_odemesekli, odeme_sekilleri(),
                 iki_tutarli(tur_) ? QStringLiteral("Açık Hesap") : QStringLiteral("Nakit"));
    txt_toplamtutar->deger_ayarla(para());
    if (txt_odedigitutar)
        txt_odedigitutar->deger_ayarla(para());
    txt_belgeno->setFocus();
}

void frm_islem::yeni_islem()
{
    QDateTime an = simdi();
    // Rebuilding the time from its hour, minute and second drops the milliseconds. For example,
    // 14:05:09.734 becomes 14:05:09.
    an.setTime(QTime(an.time().hour(), an.time().minute(), an.time().second()));
    DTPicker1->setDateTime(an);
    txt_toplamtutar->setFocus();
}

void frm_islem::musteri_ayarla(const secili_musteri& m)
{
    musteri_ = m;
    lbl_musterino->setText(QString::number(m.musterino));
    lbl_musterikodu->setText(m.musterikodu);
    lbl_adisoyadi->setText(m.adisoyadi);
    lbl_firmaadi->setText(m.firmaadi);
    // The new name or company may wrap onto more lines, so the height is worked out again after
    // the labels are set.
    yukseklik_ayarla();
}

// The kind's twip height converted to pixels, plus Picture4's height, is the lower bound handed to
// yukseklik_uydur.
void frm_islem::yukseklik_ayarla()
{
    // The window's own height, or taller where the customer's lines need it.
    yukseklik_uydur(this, twip(boyut(tur_).height()) + Picture4->height());
}

void frm_islem::bakiye_kaynagi_ayarla(std::function<QString()> kaynak) { bakiye_kaynagi_ = std::move(kaynak); }

void frm_islem::hareket_doldur(const acilan_hareket& h)
{
    // The stored movement's own customer number replaces the opener's, so a save and the
    // kaydedildi signal use the movement's customer.
    musteri_.musterino = h.musterino;
    lbl_musterino->setText(QString::number(h.musterino));
    DTPicker1->setDateTime(h.an);
    txt_belgeno->setText(h.belgeno);
    // findText returns -1 when the stored payment text is not among the choices, which leaves the
    // combo with no selection.
    cm_odemesekli->setCurrentIndex(cm_odemesekli->findText(h.odemesekli));
    if (txt_teslimalan) {
        txt_teslimalan->setText(h.teslimalan);
        txt_teslimyeri->setText(h.teslimyeri);
    }
    txt_aciklama->setText(h.aciklama);
    txt_toplamtutar->deger_ayarla(h.tutarlar.ilk);
    if (txt_odedigitutar)
        txt_odedigitutar->deger_ayarla(h.tutarlar.ikinci);
    // A non-zero movement number makes the next save rewrite this movement rather than add a new
    // one.
    lbl_hareketno->setText(QString::number(h.hareketno));
    button_sil->show();
}

bool frm_islem::islem_kaydet()
{
    // Only the raw texts are gathered here; the amounts travel as text, and the core save parses
    // and checks them.
    islem_girdisi g;
    g.tur = tur_;
    g.musterino = QString::number(musteri_.musterino);
    g.hareketno = lbl_hareketno->text();
    g.an = DTPicker1->dateTime();
    g.belgeno = txt_belgeno->text();
    g.odemesekli = cm_odemesekli->currentText();
    if (txt_teslimalan) {
        g.teslimalan = txt_teslimalan->text();
        g.teslimyeri = txt_teslimyeri->text();
    }
    g.aciklama = txt_aciklama->text();
    g.ilk_tutar = txt_toplamtutar->text();
    if (txt_odedigitutar)
        g.ikinci_tutar = txt_odedigitutar->text();
    // The most specific handlers come first. A field error also moves the focus to the amount it
    // concerns; the second amount is focused only if that box exists.
    try {
        ::islem_kaydet(g);
        return true;
    } catch (const hareket_hatasi& h) {
        uyari_goster(h.mesaj());
        if (h.alan() == hareket_hatasi::alan_turu::ilk_tutar)
            txt_toplamtutar->setFocus();
        else if (h.alan() == hareket_hatasi::alan_turu::ikinci_tutar && txt_odedigitutar)
            txt_odedigitutar->setFocus();
    } catch (const veritabani_hatasi& h) {
        hata_goster(QStringLiteral("Hareket kaydedilemedi; hiçbir değişiklik yapılmadı.\n\n%1").arg(h.aciklama()));
    } catch (const std::exception& h) {
        hata_goster(QStringLiteral("Hareket kaydedilemedi; hiçbir değişiklik yapılmadı.\n\n%1")
                        .arg(QString::fromStdString(h.what())));
    }
    return false;
}

void frm_islem::kaydet_tiklandi()
{
    // In the TAMAM state the button only closes the window; nothing is saved again.
    if (tamam_) {
        kapat();
        return;
    }
    // The amounts must read before they are weighed.
    para ilk, ikinci;
    try {
        // Parsing errors name their field, and the handler focuses that box, falling back to the
        // first amount.
        ilk = tutar_oku(txt_toplamtutar->text(), tur_, false);
        if (txt_odedigitutar)
            ikinci = tutar_oku(txt_odedigitutar->text(), tur_, true);
    } catch (const hareket_hatasi& h) {
        uyari_goster(h.mesaj());
        if (h.alan() == hareket_hatasi::alan_turu::ikinci_tutar && txt_odedigitutar)
            txt_odedigitutar->setFocus();
        else
            txt_toplamtutar->setFocus();
        return;
    }
    // At least one amount must be above zero. For example, a SATIŞ with total 0 and paid 100
    // passes, while an ÖDEME with 0 is refused.
    const bool yeterli = ilk > para() || (txt_odedigitutar && ikinci > para());
    if (!yeterli) {
        uyari_goster(QStringLiteral("Lütfen '%1' alanını doldurunuz.").arg(ilk_tutar_adi(tur_)));
        txt_toplamtutar->setFocus();
        return;
    }
    if (!islem_kaydet())
        return;
    // The signal is emitted only after a successful save, and before the window closes or changes
    // state.
    Q_EMIT kaydedildi(musteri_.musterino);
    // Kinds with two amounts close at once; the others stay open so a receipt can be printed.
    if (iki_tutarli(tur_))
        kapat();
    else
        tamam_durumuna_gec();
}

void frm_islem::tamam_durumuna_gec()
{
    tamam_ = true;
    ZemkoXPButton1->setText(QStringLiteral("&TAMAM"));
    button_yazdir->show();
    // makbuz_verileri reads these widgets, so disabling them keeps the receipt equal to the stored
    // movement.
    for (QWidget* w : std::initializer_list<QWidget*>{txt_toplamtutar, DTPicker1, txt_aciklama, txt_belgeno,
                                                      cm_odemesekli})
        w->setEnabled(false);
    ZemkoXPButton1->setFocus();
}

void frm_islem::sil_tiklandi()
{
    if (!soru_sor(QStringLiteral("Bu hareketi silmek istediğinize eminmisiniz.")))
        return;
    bool tamam = false;
    // An unreadable number, a number below 1, or a hareket_sil that deletes nothing gives a
    // warning, but silindi is still emitted and the window closes.
    const qint64 n = lbl_hareketno->text().toLongLong(&tamam);
    try {
        if (!tamam || n < 1 || !hareket_sil(n))
            uyari_goster(QStringLiteral("Bu hareket artık kayıtlı değil; silinecek bir kayıt bulunamadı."));
    } catch (const veritabani_hatasi& h) {
        // On a database error the window stays open and no signal is emitted.
        hata_goster(QStringLiteral("Hareket silinemedi; kayıt olduğu gibi duruyor.\n\n%1").arg(h.aciklama()));
        return;
    }
    Q_EMIT silindi();
    kapat();
}

makbuz_degerleri frm_islem::makbuz_verileri() const
{
    // The same date and time rule as the stored movement: midnight takes the
    // time of the press.
    const QDateTime an = QDateTime::fromString(islem_zaman_metni(DTPicker1->dateTime()),
                                               QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    makbuz_degerleri d;
    d.tarih = tarih_metni(an.date());
    d.saat = saat_metni(an.time());
    d.firmaadi = lbl_firmaadi->text();
    d.adisoyadi = lbl_adisoyadi->text();
    d.telefon = musteri_.telefon1;
    // The opener's balance source is read at the moment of the call when one was set; otherwise
    // the balance handed over with the customer is used.
    d.bakiye = bakiye_kaynagi_ ? bakiye_kaynagi_() : musteri_.bakiye;
    d.tutar = txt_toplamtutar->text();
    d.aciklama = txt_aciklama->text();
    return d;
}

void frm_islem::makbuz_tiklandi()
{
    // TAHSİLAT has its own preview; every other kind uses the ÖDEME preview.
    frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(tur_);
    // Printed or closed, the preview gives the focus back here.
    goster(p, this);
    p->veri_yaz(makbuz_verileri());
    // Its amounts, date and balance follow a change of the regional formats
    // as the window's own do.
    disconnect(onizleme_baglantisi_);
    onizleme_baglantisi_ = connect(bolgesel_izleyici::ornek(), &bolgesel_izleyici::degisti, p,
                                   [this, p] { p->veri_yaz(makbuz_verileri()); });
}

bool frm_islem::focusNextPrevChild(bool next)
{
    QWidget* f = focusWidget();
    // True when the focus is on w or inside it, such as the date edit's inner editor.
    const auto icinde = [f](QWidget* w) { return f && (f == w || w->isAncestorOf(f)); };
    QWidget* ilk = txt_belgeno;
    // txt_belgeno is disabled in the TAMAM state, and then the base class chooses the next widget.
    if (next && icinde(DTPicker1) && ilk->isEnabled()) {
        ilk->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (!next && icinde(ilk) && DTPicker1->isEnabled()) {
        DTPicker1->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return alt_pencere::focusNextPrevChild(next);
}
