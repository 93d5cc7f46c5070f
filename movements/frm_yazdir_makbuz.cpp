/*
 * Prints the receipt page without showing a window. The constructor sets every block's kind,
 * veri_yaz fills all three blocks, and nusha_ayarla decides how many of them sayfa_ciz draws.
 * yazdir then opens a high-resolution QPrinter, or a PDF file when a test has set a path, and
 * draws the page at the device's resolution. The PDF path and the printer-presence answer are two
 * function-local statics shared by every instance, so a test sets them before calling yazdir.
 */
#include "movements/frm_yazdir_makbuz.h"

#include "common/ui/mesaj.h"
#include "common/veritabani.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
QString& pdf_hedefi()
{
    static QString yol;
    return yol;
}

std::optional<bool>& yazici_var_sayimi()
{
    static std::optional<bool> var;
    return var;
}

// A test's answer, once set, wins over the system; nullopt falls through to asking whether a
// default printer exists.
bool varsayilan_yazici_var()
{
    if (const std::optional<bool> var = yazici_var_sayimi())
        return *var;
    return !QPrinterInfo::defaultPrinter().isNull();
}
} // namespace

void makbuz_pdf_hedefi_ayarla(const QString& yol) { pdf_hedefi() = yol; }
void makbuz_yazici_var_say(std::optional<bool> var) { yazici_var_sayimi() = var; }

// Every kind but tahsilat is printed as an ödeme receipt.
frm_yazdir_makbuz::frm_yazdir_makbuz(islem_turu tur)
    : tur_(tur == islem_turu::tahsilat ? islem_turu::tahsilat : islem_turu::odeme)
{
    for (auto& b : bloklar)
        b.tur = tur_;
}

int frm_yazdir_makbuz::yukseklik_twip(int nusha)
{
    // Out-of-range counts are clamped first: 0 gives 4020 and 5 gives 11940.
    switch (std::clamp(nusha, 1, 3)) {
    case 1: return 4020;
    case 2: return 7965;
    default: return 11940;
    }
}

void frm_yazdir_makbuz::nusha_ayarla(int nusha) { nusha_ = std::clamp(nusha, 1, 3); }

bool frm_yazdir_makbuz::veri_yaz(const makbuz_degerleri& d)
{
    const std::optional<para> tutar = makbuz_tutari(d.tutar);
    if (!tutar)
        return false;
    // Read the letterhead first, so a failure leaves the blocks as they were.
    const std::optional<makbuz_antedi> antet = makbuz_antedi_oku();
    for (auto& b : bloklar) {
        makbuz_degerleri_yaz(b, d, *tutar);
        // Without a company row the letterhead stays empty.
        makbuz_antedi_yaz(b, antet.value_or(makbuz_antedi{}));
    }
    return true;
}

void frm_yazdir_makbuz::sayfa_ciz(QPainter& p, qreal birim) const
{
    for (int k = 0; k < nusha_; ++k)
        makbuz_ciz(p, bloklar[k], QPointF(blok_sol * birim, blok_ust[k] * birim), birim);
}

bool frm_yazdir_makbuz::yazdir()
{
    const QString pdf = pdf_hedefi();
    // With a PDF path set, the printer check is skipped, so the page can be produced on a machine
    // without a printer.
    if (pdf.isEmpty() && !varsayilan_yazici_var()) {
        hata_goster(QStringLiteral("Sisteminize bağlı herhangi bir yazıcı bulunamadı. Makbuz yazdırılamadı."));
        return false;
    }
    QPrinter yazici(QPrinter::HighResolution);
    if (!pdf.isEmpty()) {
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(pdf);
    }
    yazici.setDocName(makbuz_basligi(tur_).trimmed());
    if (!yazici.isValid()) {
        hata_goster(QStringLiteral("Sisteminize bağlı herhangi bir yazıcı bulunamadı. Makbuz yazdırılamadı."));
        return false;
    }
    QPainter p;
    bool tamam = p.begin(&yazici);
    if (tamam) {
        p.setRenderHint(QPainter::TextAntialiasing);
        // birim is device dots per twip: at 1200 dpi it is 1200 / 1440, about 0.83, so a block
        // 8655 twips wide spans about 7212 dots.
        sayfa_ciz(p, yazici.resolution() / 1440.0);
        tamam = p.end();
    }
    // For a PDF target, an empty or missing file counts as a failed print even when the painter
    // closed without error.
    if (tamam && !pdf.isEmpty())
        tamam = QFileInfo(pdf).size() > 0;
    if (!tamam) {
        hata_goster(QStringLiteral("Makbuz yazıcıya gönderilemedi. Yazıcının açık ve hazır olduğunu kontrol ediniz."));
        return false;
    }
    return true;
}
