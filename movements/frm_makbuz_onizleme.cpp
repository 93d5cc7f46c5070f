/*
 * Shows the receipt for a payment or collection before printing: one window for TAHSİLAT and one
 * shared by every other kind. veri_yaz parses the amount, keeps the values, fills the receipt
 * block with the letterhead and enables the three copy buttons. yazdir builds a print page from
 * the kept values with the chosen number of copies, and closes the preview only once printing has
 * succeeded. Until veri_yaz accepts an amount, the buttons stay disabled and yazdir refuses.
 */
#include "movements/frm_makbuz_onizleme.h"

#include "movements/frm_yazdir_makbuz.h"
#include "common/ui/mesaj.h"
#include "common/veritabani.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
QString kayit_adi_of(islem_turu tur)
{
    // Any kind other than tahsilat maps to the ÖDEME name, so ALIŞ or SATIŞ would share that
    // window.
    return tur == islem_turu::tahsilat ? QStringLiteral("frm_tahsilat_onizleme")
                                       : QStringLiteral("frm_odeme_onizleme");
}

QString firma_okunamadi(const veritabani_hatasi& h)
{
    return QStringLiteral("Firma bilgileri okunamadı. Makbuz antetsiz gösterilecek.\n") + h.aciklama();
}
} // namespace

frm_makbuz_onizleme* frm_makbuz_onizleme::ornek(islem_turu tur)
{
    return tekil<frm_makbuz_onizleme>(kayit_adi_of(tur), [tur] { return new frm_makbuz_onizleme(tur); });
}

bool frm_makbuz_onizleme::yuklu(islem_turu tur) { return yuklu_pencere(kayit_adi_of(tur)) != nullptr; }

frm_makbuz_onizleme::frm_makbuz_onizleme(islem_turu tur)
    : alt_pencere(kayit_adi_of(tur),
                  tur == islem_turu::tahsilat ? QStringLiteral("TAHSİLAT MAKBUZU YAZDIR")
                                              : QStringLiteral("ÖDEME MAKBUZU YAZDIR")),
      tur_(tur == islem_turu::tahsilat ? islem_turu::tahsilat : islem_turu::odeme)
{
    // The strip's icon in front of the title.
    Image1 = new QLabel(Picture4);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->setStyleSheet(QStringLiteral("background: transparent;"));
    if (auto* serit = qobject_cast<QHBoxLayout*>(Picture4->layout()))
        serit->insertWidget(0, Image1);

    // The title strip stands for the first 375 twips of the client area.
    constexpr int serit_twip = 375;
    // The height passed excludes the strip. For example, 5115 − 375 gives 4740 twips.
    boyut_twip(9120, 5115 - serit_twip);
    QWidget* g = govde();

    const auto dugme = [g](const QString& ad, const QString& metin, int sol) {
        auto* b = new QPushButton(metin, g);
        b->setObjectName(ad);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        // Positions are given in client twips minus the strip. For example, a top of 600 becomes
        // 225.
        b->setGeometry(twip(sol), twip(600 - serit_twip), twip(2775), twip(495));
        b->setEnabled(false); // until the receipt is filled
        return b;
    };
    button_yazdir = dugme(QStringLiteral("button_yazdir"), QStringLiteral("1 Nüsha Yazdır"), 240);
    ZemkoXPButton1 = dugme(QStringLiteral("ZemkoXPButton1"), QStringLiteral("2 Nüsha Yazdır"), 3200);
    ZemkoXPButton2 = dugme(QStringLiteral("ZemkoXPButton2"), QStringLiteral("3 Nüsha Yazdır"), 6120);
    connect(button_yazdir, &QPushButton::clicked, this, [this] { yazdir(1); });
    connect(ZemkoXPButton1, &QPushButton::clicked, this, [this] { yazdir(2); });
    connect(ZemkoXPButton2, &QPushButton::clicked, this, [this] { yazdir(3); });

    Picture1 = new makbuz_blogu(g);
    Picture1->move(twip(240), twip(1320 - serit_twip));
    // An empty content of the right kind lets the block draw its layout before any data arrives.
    makbuz_icerigi bos;
    bos.tur = tur_;
    Picture1->icerik_ayarla(bos);
}

void frm_makbuz_onizleme::yukle() { pencere_ortala(this); }

void frm_makbuz_onizleme::veri_yaz(const makbuz_degerleri& d)
{
    // When the amount does not parse, the kept values are cleared, so yazdir refuses until a
    // readable amount arrives.
    const std::optional<para> tutar = makbuz_tutari(d.tutar);
    if (!tutar) {
        degerler_.reset();
        for (QPushButton* b : {button_yazdir, ZemkoXPButton1, ZemkoXPButton2})
            b->setEnabled(false);
        uyari_goster(QStringLiteral("Makbuz tutarı okunamadı: \"%1\". Lütfen hareketi geçerli bir tutarla kaydediniz.")
                         .arg(d.tutar));
        return;
    }
    degerler_ = d;

    makbuz_icerigi icerik;
    icerik.tur = tur_;
    makbuz_degerleri_yaz(icerik, d, *tutar);
    // A database error is reported, but the preview is still filled, with an empty letterhead.
    std::optional<makbuz_antedi> antet;
    try {
        antet = makbuz_antedi_oku();
    } catch (const veritabani_hatasi& h) {
        hata_goster(firma_okunamadi(h));
    }
    // Without a company row the letterhead stays empty.
    makbuz_antedi_yaz(icerik, antet.value_or(makbuz_antedi{}));
    Picture1->icerik_ayarla(icerik);
    for (QPushButton* b : {button_yazdir, ZemkoXPButton1, ZemkoXPButton2})
        b->setEnabled(true);
    // Shown before it was filled, the window itself held the focus: the
    // first copy button takes it now.
    if (hasFocus())
        odagi_al();
}

bool frm_makbuz_onizleme::yazdir(int nusha)
{
    // Without kept values there is nothing to print.
    if (!degerler_)
        return false;
    frm_yazdir_makbuz sayfa(tur_);
    sayfa.nusha_ayarla(nusha);
    try {
        if (!sayfa.veri_yaz(*degerler_))
            return false;
    } catch (const veritabani_hatasi& h) {
        hata_goster(QStringLiteral("Firma bilgileri okunamadı. Makbuz yazdırılamadı.\n") + h.aciklama());
        return false;
    }
    // When printing fails, the method returns false and the preview stays open.
    if (!sayfa.yazdir())
        return false; // reported; the preview stays open
    kapat();
    return true;
}
