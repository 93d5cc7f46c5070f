#include "movements/frm_islem.h"

#include "customers/frm_prgpanel.h"
#include "movements/core/hareket.h"
#include "movements/frm_makbuz_onizleme.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/veritabani.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"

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

QString baslik(islem_turu t) { return islem_turu_metni(t) + QStringLiteral(" İŞLEMİ"); }


// Client sizes in twips, by kind.
QSize boyut(islem_turu t)
{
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
    c->setStyleSheet(QStringLiteral("color: #A0A8B4; background: #A0A8B4;"));
    return c;
}

QLabel* baslik_etiketi(const QString& metin, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The panel when it is loaded; the entry window never loads it itself.
frm_prgpanel* panel() { return frm_prgpanel::yuklu() ? frm_prgpanel::ornek() : nullptr; }
} // namespace

frm_islem* frm_islem::ornek(islem_turu tur)
{
    return tekil<frm_islem>(pencere_adi(tur), [tur] { return new frm_islem(tur); });
}

bool frm_islem::yuklu(islem_turu tur) { return yuklu_pencere(pencere_adi(tur)) != nullptr; }

frm_islem::frm_islem(islem_turu tur) : alt_pencere(pencere_adi(tur), baslik(tur)), tur_(tur)
{
    const bool iki = iki_tutarli(tur);
    QWidget* g = govde();
    auto* dikey = new QVBoxLayout(g);
    dikey->setContentsMargins(18, 12, 18, 14);
    dikey->setSpacing(10);

    // The customer lines.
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
        l->setStyleSheet(QStringLiteral("color: #1C3F73;"));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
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

    lbl_musterino = new QLabel(QStringLiteral("0"), g);
    lbl_musterino->setObjectName(QStringLiteral("lbl_musterino"));
    lbl_musterino->hide();
    lbl_hareketno = new QLabel(QStringLiteral("0"), g);
    lbl_hareketno->setObjectName(QStringLiteral("lbl_hareketno"));
    lbl_hareketno->hide();

    dikey->addWidget(gri_cizgi(g));

    // The inputs.
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(10);
    form->setColumnMinimumWidth(0, 104);
    int satir = 0;
    auto ekle = [&](const QString& baslik, QWidget* w, bool tl = false) {
        form->addWidget(baslik_etiketi(baslik, g), satir, 0);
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

    DTPicker1 = new QDateTimeEdit(g);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setFixedWidth(160);
    auto* tarih_satiri = new QHBoxLayout;
    tarih_satiri->addWidget(DTPicker1);
    tarih_satiri->addStretch(1);
    form->addWidget(baslik_etiketi(QStringLiteral("İşlem Tarihi:"), g), satir, 0);
    form->addLayout(tarih_satiri, satir++, 1);

    txt_belgeno = new QLineEdit(g);
    txt_belgeno->setObjectName(QStringLiteral("txt_belgeno"));
    txt_belgeno->setMaxLength(50);
    ekle(QStringLiteral("Belge No:"), txt_belgeno);

    cm_odemesekli = new QComboBox(g);
    cm_odemesekli->setObjectName(QStringLiteral("cm_odemesekli"));
    cm_odemesekli->setFixedWidth(160);
    auto* odeme_satiri = new QHBoxLayout;
    odeme_satiri->addWidget(cm_odemesekli);
    odeme_satiri->addStretch(1);
    form->addWidget(baslik_etiketi(QStringLiteral("Ödeme Şekli:"), g), satir, 0);
    form->addLayout(odeme_satiri, satir++, 1);

    txt_toplamtutar = new tutar_kutusu(g);
    txt_toplamtutar->setObjectName(QStringLiteral("txt_toplamtutar"));
    txt_toplamtutar->setFixedWidth(160);
    ekle(ilk_tutar_adi(tur) + u':', txt_toplamtutar, true);

    QList<QWidget*> sira = {txt_belgeno, cm_odemesekli, txt_toplamtutar};
    if (iki) {
        txt_odedigitutar = new tutar_kutusu(g);
        txt_odedigitutar->setObjectName(QStringLiteral("txt_odedigitutar"));
        txt_odedigitutar->setFixedWidth(160);
        ekle(ikinci_tutar_adi(tur) + u':', txt_odedigitutar, true);
        txt_teslimalan = new QLineEdit(g);
        txt_teslimalan->setObjectName(QStringLiteral("txt_teslimalan"));
        txt_teslimalan->setMaxLength(50);
        txt_teslimyeri = new QLineEdit(g);
        txt_teslimyeri->setObjectName(QStringLiteral("txt_teslimyeri"));
        txt_teslimyeri->setMaxLength(50);
        sira << txt_odedigitutar;
        if (tur == islem_turu::alis) {
            ekle(QStringLiteral("Teslim Yeri:"), txt_teslimyeri);
            ekle(QStringLiteral("Teslim Alan:"), txt_teslimalan);
            sira << txt_teslimyeri << txt_teslimalan;
        } else {
            ekle(QStringLiteral("Teslim Alan:"), txt_teslimalan);
            ekle(QStringLiteral("Teslim Yeri:"), txt_teslimyeri);
            sira << txt_teslimalan << txt_teslimyeri;
        }
    }

    txt_aciklama = new QLineEdit(g);
    txt_aciklama->setObjectName(QStringLiteral("txt_aciklama"));
    txt_aciklama->setMaxLength(250);
    ekle(QStringLiteral("Açıklama:"), txt_aciklama);
    sira << txt_aciklama;
    form->setColumnStretch(1, 1);
    dikey->addLayout(form);
    dikey->addStretch(1);

    dikey->addWidget(gri_cizgi(g));

    // The button row: delete at the left, receipt in the middle, save at the right.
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
    button_sil = dugme(QStringLiteral("İptal Et"), "button_sil");
    button_sil->hide();
    button_yazdir = dugme(QStringLiteral("Makbuz"), "button_yazdir");
    button_yazdir->hide();
    ZemkoXPButton1 = dugme(QStringLiteral("Kaydet"), "ZemkoXPButton1");
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    dugmeler->addWidget(button_sil);
    dugmeler->addStretch(1);
    dugmeler->addWidget(button_yazdir);
    dugmeler->addStretch(1);
    dugmeler->addWidget(ZemkoXPButton1);
    dikey->addLayout(dugmeler);

    // Tab order: the inputs top to bottom, the buttons, the picker last.
    sira << button_sil << button_yazdir << ZemkoXPButton1 << DTPicker1;
    for (int i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);

    for (QLineEdit* k : {txt_belgeno, txt_teslimalan, txt_teslimyeri, txt_aciklama})
        if (k)
            metin_kutusu(k);
    enter_ilerlet(cm_odemesekli);
    enter_ile(DTPicker1, [this] { focusNextPrevChild(true); });

    connect(ZemkoXPButton1, &QPushButton::clicked, this, &frm_islem::kaydet_tiklandi);
    connect(button_sil, &QPushButton::clicked, this, &frm_islem::sil_tiklandi);
    connect(button_yazdir, &QPushButton::clicked, this, &frm_islem::makbuz_tiklandi);

    const QSize b = boyut(tur);
    boyut_twip(b.width(), b.height());
}

void frm_islem::yukle()
{
    pencere_ortala(this);
    DTPicker1->setDateTime(simdi());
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
    an.setTime(QTime(an.time().hour(), an.time().minute(), an.time().second()));
    DTPicker1->setDateTime(an);
    txt_toplamtutar->setFocus();
}

void frm_islem::hareket_doldur(const acilan_hareket& h)
{
    lbl_musterino->setText(QString::number(h.musterino));
    DTPicker1->setDateTime(h.an);
    txt_belgeno->setText(h.belgeno);
    cm_odemesekli->setCurrentIndex(cm_odemesekli->findText(h.odemesekli));
    if (txt_teslimalan) {
        txt_teslimalan->setText(h.teslimalan);
        txt_teslimyeri->setText(h.teslimyeri);
    }
    txt_aciklama->setText(h.aciklama);
    txt_toplamtutar->deger_ayarla(h.tutarlar.ilk);
    if (txt_odedigitutar)
        txt_odedigitutar->deger_ayarla(h.tutarlar.ikinci);
    lbl_hareketno->setText(QString::number(h.hareketno));
    button_sil->show();
}

bool frm_islem::islem_kaydet()
{
    islem_girdisi g;
    g.tur = tur_;
    g.musterino = lbl_musterino->text();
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
    if (tamam_) {
        kapat();
        return;
    }
    // The amounts must read before they are weighed.
    para ilk, ikinci;
    try {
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
    const bool yeterli = ilk > para() || (txt_odedigitutar && ikinci > para());
    if (!yeterli) {
        uyari_goster(QStringLiteral("Lütfen '%1' alanını doldurunuz.").arg(ilk_tutar_adi(tur_)));
        txt_toplamtutar->setFocus();
        return;
    }
    if (!islem_kaydet())
        return;
    if (frm_prgpanel* p = panel()) {
        try {
            p->musteri_hareket_alt_toplam(lbl_musterino->text());
            p->hareketleri_yenile();
        } catch (const std::exception& h) {
            hata_goster(QStringLiteral("Hareket kaydedildi, ancak müşteri paneli yenilenemedi.\n\n%1")
                            .arg(QString::fromStdString(h.what())));
        }
    }
    if (iki_tutarli(tur_))
        kapat();
    else
        tamam_durumuna_gec();
}

void frm_islem::tamam_durumuna_gec()
{
    tamam_ = true;
    ZemkoXPButton1->setText(QStringLiteral("TAMAM"));
    button_yazdir->show();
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
    const qint64 n = lbl_hareketno->text().toLongLong(&tamam);
    try {
        if (!tamam || n < 1 || !hareket_sil(n))
            uyari_goster(QStringLiteral("Bu hareket artık kayıtlı değil; silinecek bir kayıt bulunamadı."));
    } catch (const veritabani_hatasi& h) {
        hata_goster(QStringLiteral("Hareket silinemedi; kayıt olduğu gibi duruyor.\n\n%1").arg(h.aciklama()));
        return;
    }
    if (frm_prgpanel* p = panel()) {
        try {
            p->musteri_sec();
        } catch (const std::exception& h) {
            hata_goster(QStringLiteral("Hareket silindi, ancak müşteri paneli yenilenemedi.\n\n%1")
                            .arg(QString::fromStdString(h.what())));
        }
    }
    kapat();
}

QStringList frm_islem::makbuz_verileri() const
{
    // The same date and time rule as the stored movement: midnight takes the
    // time of the press.
    const QDateTime an = QDateTime::fromString(islem_zaman_metni(DTPicker1->dateTime()),
                                               QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    QString telefon, bakiye;
    if (frm_prgpanel* p = panel()) {
        telefon = p->txt_bilgi[3]->text();
        bakiye = p->lbl_alt_bakiye->text() + u' ' + p->lbl_alt_bakiyedurum->text();
    }
    return {tarih_metni(an.date()),
            saat_metni(an.time()),
            lbl_firmaadi->text(),
            lbl_adisoyadi->text(),
            telefon,
            bakiye,
            txt_toplamtutar->text(),
            txt_aciklama->text()};
}

void frm_islem::makbuz_tiklandi()
{
    const QStringList d = makbuz_verileri();
    frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(tur_);
    goster(p);
    p->veri_yaz(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
}

bool frm_islem::focusNextPrevChild(bool next)
{
    QWidget* f = focusWidget();
    const auto icinde = [f](QWidget* w) { return f && (f == w || w->isAncestorOf(f)); };
    QWidget* ilk = txt_belgeno;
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

void frm_islem::kapanirken()
{
    if (frm_prgpanel::yuklu())
        frm_prgpanel::ornek()->setEnabled(true);
}
