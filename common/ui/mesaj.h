#pragma once
// Every message box of the program goes through here: title "Tarsolin", an
// icon and buttons. Tests install a responder that records and answers them.
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

enum class mesaj_simgesi { bilgi, uyari, kritik, soru };

QMessageBox::StandardButton mesaj_goster(const QString& metin, mesaj_simgesi simge,
                                         QMessageBox::StandardButtons dugmeler = QMessageBox::Ok,
                                         QMessageBox::StandardButton varsayilan = QMessageBox::NoButton);

// A message as its box shows it. What carries the engine's or a check's own
// words, "(Ayrıntı: ...)" and "(Denetimin bulduğu: ...)", goes into the box's
// details, which open on a button; a text still too tall for the screen
// (whole check outputs) is cut at a paragraph, and given whole in the details.
struct mesaj_bolumleri {
    QString metin;   // in the box
    QString ayrinti; // in its details; empty: none
};
// The first step, on the text alone: the words of the engine and of a check
// go into the details.
mesaj_bolumleri mesaji_bol(const QString& metin);
// The box for a message on `ekran` (the screen's available area), set up and
// not shown: no taller than the screen, its buttons in reach.
std::unique_ptr<QMessageBox> mesaj_kutusu(const QString& metin, mesaj_simgesi simge,
                                          QMessageBox::StandardButtons dugmeler, QMessageBox::StandardButton varsayilan,
                                          QWidget* ust, const QRect& ekran);

// Shorthands for the usual boxes.
inline void uyari_goster(const QString& m) { mesaj_goster(m, mesaj_simgesi::uyari); }
inline void hata_goster(const QString& m) { mesaj_goster(m, mesaj_simgesi::kritik); }
inline void bilgi_goster(const QString& m) { mesaj_goster(m, mesaj_simgesi::bilgi); }
// Yes/No with the question icon, No the default; true for Yes.
bool soru_sor(const QString& m);

class QLabel;
class QWidget;
// The confirmation panel that a window shows inside itself after a save
// ("Bilgiler Kaydedildi."): `yazi` beside the information icon on `panel`,
// in the colours of information, never those of an error.
void bilgi_paneli_kur(QWidget* panel, QLabel* yazi);

struct mesaj_kaydi {
    QString metin;
    mesaj_simgesi simge;
    QMessageBox::StandardButtons dugmeler;
    QMessageBox::StandardButton varsayilan;
};
using mesaj_yanitlayici = std::function<QMessageBox::StandardButton(const mesaj_kaydi&)>;
// With a responder set, no box is shown: the responder answers instead.
void mesaj_yanitlayici_ayarla(mesaj_yanitlayici y);
