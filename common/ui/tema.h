#pragma once
#include <QColor>
#include <QPalette>

class QApplication;
class QIcon;
// The program's look (style, fonts, colours, themed buttons, the program's
// icon) and the behaviour every window shares (davranis.h); Turkish for Qt's
// own buttons and dialogs.
void tema_uygula(QApplication& uygulama);
void turkce_yukle(QApplication& uygulama);

// The program's palette: every colour role of every group set, so that the
// windows look the same under a light or a dark desktop theme. Disabled text
// and boxes are grey.
QPalette tema_paleti();

// The program's icon (every window carries it).
QIcon program_simgesi();

// The program's colours, each named by the role it plays. Where two roles
// share a colour by design, the one is defined as the other. Style sheets
// take them as text (renk::cerceve.name()). The colours of an exported page
// and of a printed report belong to those and are not here. The comments
// give some colours as their BGR value too.
namespace renk {
// ------------------------------------------------------------- window and text
inline constexpr QColor pencere_zemini{0xEE, 0xF1, 0xF6}; // windows, the panels laid over them
inline constexpr QColor yazi{0x1A, 0x1F, 0x29};           // ordinary text
inline constexpr QColor soluk_yazi{0x8A, 0x94, 0xA3};     // disabled text, placeholders
inline constexpr QColor soluk_zemin{0xE4, 0xE8, 0xEE};    // disabled boxes and buttons
inline constexpr QColor baslik_yazisi{0x1C, 0x3F, 0x73};  // frame titles, captions, names shown in bold
inline constexpr QColor ikincil_yazi{0x44, 0x51, 0x6A};   // a caption beside its value, a hint
inline constexpr QColor kucuk_baslik_yazisi{0x4A, 0x58, 0x70}; // a small caption over a value
inline constexpr QColor deger_yazisi{0x00, 0x00, 0xFF};   // &H00FF0000: the text of boxes, totals, criteria
inline constexpr QColor dikkat_yazisi{0xC0, 0x00, 0x00};  // a balance and its side, the security code

// --------------------------------------------------------------- focus, frames
inline constexpr QColor vurgu{0x2F, 0x5D, 0x9E};          // the selection, a border under the mouse
inline constexpr QColor odak_cercevesi{0x1F, 0x4E, 0x99}; // the control that has the focus
inline constexpr QColor cerceve{0xB8, 0xC4, 0xD6};        // boxes, grids, groups, panels
inline constexpr QColor acik_cerceve{0xC9, 0xD2, 0xE0};   // the strips of the customer panel
inline constexpr QColor koyu_cerceve{0x7A, 0x8B, 0xA6};   // buttons, a wait panel
inline constexpr QColor acik_kenar{0xF5, 0xF7, 0xFA};     // the light side of a raised edge
inline constexpr QColor koyu_kenar{0x8A, 0x9B, 0xB5};     // the dark side of a raised edge
inline constexpr QColor golge{0x4A, 0x52, 0x60};
inline constexpr QColor baglanti = odak_cercevesi;        // a link in a text
inline constexpr QColor ziyaret_edilmis_baglanti{0x6A, 0x3D, 0x9A};
inline constexpr QColor ipucu_zemini{0xFF, 0xFF, 0xDC};   // tooltips

// ------------------------------------------------------------------ text boxes
inline constexpr QColor kutu_zemini{0xFF, 0xFF, 0xFF};       // &H00FFFFFF
inline constexpr QColor odak_zemini{0xFF, 0xFF, 0x80};       // &H0080FFFF: the box that has the focus
inline constexpr QColor gosterge_zemini{0xC0, 0xFF, 0xFF};   // &H00FFFFC0: boxes that show, search boxes
inline constexpr QColor salt_okunur_zemin{0xE0, 0xE0, 0xE0}; // &H00E0E0E0: the card while it only shows

// --------------------------------------------------------------------- buttons
inline constexpr QColor dugme_zemini{0xE6, 0xEB, 0xF3};
inline constexpr QColor dugme_parlakligi{0xFF, 0xFF, 0xFF};     // the top of a button's shade
inline constexpr QColor dugme_alti{0xDC, 0xE4, 0xF0};           // its foot
inline constexpr QColor fare_ustunde_dugme_alti{0xC8, 0xD7, 0xEE};
inline constexpr QColor odaktaki_dugme_alti{0xCF, 0xDC, 0xF0};
inline constexpr QColor basili_dugme{0xBF, 0xD0, 0xEA};
inline constexpr QColor kapali_dugme_yazisi{0x9A, 0xA3, 0xAF};
inline constexpr QColor kapali_dugme_cercevesi{0xC3, 0xCA, 0xD5};

// ----------------------------------------------------------------- title strip
inline constexpr QColor baslik_seridi_ust = vurgu;
inline constexpr QColor baslik_seridi_alt = baslik_yazisi;
inline constexpr QColor baslik_seridi_yazisi{0xFF, 0xFF, 0xFF};
inline constexpr QColor fare_ustunde_kapat_dugmesi{0xC4, 0x2B, 0x1C};

// ----------------------------------------------------------------------- grids
inline constexpr QColor alternatif_satir{0xF4, 0xF7, 0xFB};
inline constexpr QColor izgara_cizgisi{0xD0, 0xD7, 0xE2};
inline constexpr QColor secim_yazisi{0xFF, 0xFF, 0xFF};          // the current row of the grid with the focus
inline constexpr QColor soluk_secim_zemini{0xC5, 0xD5, 0xEC};    // that of a grid without it

// ---------------------------------------------------------------------- panels
inline constexpr QColor panel_zemini{0xFF, 0xFF, 0xFF};          // white strips and panels
inline constexpr QColor acik_panel_zemini{0xF7, 0xF9, 0xFC};     // the security code's panel
inline constexpr QColor bilgi_zemini{0xEA, 0xF3, 0xFC};          // an information panel
inline constexpr QColor bilgi_cercevesi{0x2F, 0x6D, 0xB5};
inline constexpr QColor bilgi_yazisi = baslik_yazisi;
inline constexpr QColor not_zemini{0xFF, 0xF6, 0xD6};            // a note of caution
inline constexpr QColor not_cercevesi{0xE3, 0xC7, 0x66};
inline constexpr QColor not_yazisi{0x7A, 0x2E, 0x0E};
inline constexpr QColor sifre_notu_yazisi{0x8A, 0x1C, 0x1C};     // the password settings' note
inline constexpr QColor kapali_sifre_notu_yazisi{0xA0, 0xA7, 0xB2};
inline constexpr QColor filtre_isareti_zemini{0xFF, 0xD5, 0x4F}; // "Filtrelenmiş liste"
inline constexpr QColor filtre_isareti_yazisi{0x3A, 0x2A, 0x00};
inline constexpr QColor ayirici_cizgi{0xA0, 0xA8, 0xB4};         // the entry window's separators

// ------------------------------------------------ the main window and its strip
inline constexpr QColor masaustu_ust{0x3A, 0x6C, 0xB0};          // the main window's background, top
inline constexpr QColor masaustu_alt{0x14, 0x2E, 0x57};          // and foot
inline constexpr QColor masaustu_yazisi{0xFF, 0xFF, 0xFF, 38};   // the program's name faint on it
inline constexpr QColor firma_seridi_ust{0x1E, 0x35, 0x57};      // the top panel's company strip
inline constexpr QColor firma_seridi_alt{0x12, 0x24, 0x3F};
inline constexpr QColor firma_seridi_yazisi{0xFF, 0xFF, 0xFF};
inline constexpr QColor ust_panel_ust{0xF7, 0xF9, 0xFC};         // the top panel's buttons' strip
inline constexpr QColor ust_panel_alt{0xD5, 0xDE, 0xEB};
inline constexpr QColor ust_panel_dugme_cercevesi{0x9A, 0xAA, 0xC2};
inline constexpr QColor ust_panel_dugme_ortasi{0xEE, 0xF3, 0xFA};
inline constexpr QColor ust_panel_dugme_alti{0xD3, 0xDF, 0xEF};
inline constexpr QColor fare_ustunde_ust_panel_dugme_ortasi{0xE2, 0xEC, 0xF9};
inline constexpr QColor fare_ustunde_ust_panel_dugme_alti{0xBC, 0xD0, 0xEC};
inline constexpr QColor basili_ust_panel_dugmesi{0xB5, 0xC9, 0xE6};
// The top panel's pictures.
inline constexpr QColor simge_cizgisi = baslik_yazisi;           // outlines, the main figure
inline constexpr QColor simge_dolgusu{0x3A, 0x6C, 0xB0};         // the second figure, lines inside
inline constexpr QColor simge_zemini{0xFF, 0xFF, 0xFF};          // a sheet
inline constexpr QColor simge_borc{0xC0, 0x39, 0x2B};            // debt: the arrow down
inline constexpr QColor simge_alacak{0x2E, 0x8B, 0x57};          // credit: the arrow up

// ------------------------------------------------------------ other windows
inline constexpr QColor sifre_seridi_ust{0xE4, 0xEA, 0xF3};      // the password prompt's bottom strip
inline constexpr QColor sifre_seridi_alt{0xC9, 0xD4, 0xE4};
inline constexpr QColor sifre_seridi_cizgisi{0xA9, 0xB7, 0xCC};
inline constexpr QColor sifre_seridi_yazisi{0x44, 0x55, 0x6E};
inline constexpr QColor tanitim_seridi_ust{0x24, 0x4E, 0x8A};    // the about window's banner
inline constexpr QColor tanitim_seridi_alt{0x0F, 0x26, 0x48};
inline constexpr QColor tanitim_yazisi{0xFF, 0xFF, 0xFF};        // the program's name on it
inline constexpr QColor tanitim_alt_yazisi{0xC8, 0xD6, 0xEE};    // the line under the name
inline constexpr QColor tanitim_zemini = alternatif_satir;       // the area under the banner
inline constexpr QColor yapimci_yazisi = kucuk_baslik_yazisi;    // the maker's line
inline constexpr QColor destek_satiri{0x00, 0x00, 0x00};         // the live-support line
inline constexpr QColor fare_ustunde_destek_satiri = deger_yazisi;
inline constexpr QColor onizleme_zemini{0x80, 0x86, 0x90};       // the report preview around its page
inline constexpr QColor sayfa_golgesi{0x50, 0x55, 0x5E};
inline constexpr QColor acilis_seridi = baslik_yazisi;           // the start-up window's top strip
inline constexpr QColor acilis_ust = tanitim_seridi_ust;         // its body, the program's name on it
inline constexpr QColor acilis_alt = tanitim_seridi_alt;
inline constexpr QColor acilis_yazisi = tanitim_yazisi;
inline constexpr QColor acilis_alt_yazisi = tanitim_alt_yazisi;
inline constexpr QColor geri_yukleme_ust = vurgu;                // the restore program's picture
inline constexpr QColor geri_yukleme_alt = tanitim_seridi_alt;
inline constexpr QColor geri_yukleme_yazisi = tanitim_yazisi;
inline constexpr QColor geri_yukleme_alt_yazisi = tanitim_alt_yazisi;
inline constexpr QColor onay_zemini{0xFF, 0xE4, 0xE1};           // the restore's confirmation frame
inline constexpr QColor ilerleme_zemini = alternatif_satir;      // the frame of a copy's progress
inline constexpr QColor ilerleme_yazisi = dikkat_yazisi;         // its "do not close" lines
} // namespace renk
