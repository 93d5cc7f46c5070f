#pragma once
// The top panel: a strip across the top of the main window's client area with
// the company name, the clock and the six shortcut buttons.
#include "shell/common/ui/pencere.h"

#include <QDateTime>

class QLabel;
class QToolButton;
class QTimer;

class frm_panel_ust : public alt_pencere {
    Q_OBJECT
public:
    static frm_panel_ust* ornek();
    static bool yuklu();

    QWidget* panel_fbar = nullptr;      // the dark upper strip
    QLabel* lbl_firmainfo = nullptr;    // the company name (firmabilgileri.firmaadi)
    QLabel* lbl_datetime = nullptr;     // the clock
    QWidget* panel_ust = nullptr;       // the strip of the six buttons
    QToolButton* ZemkoXPButton5 = nullptr; // Müşteri Hesapları
    QToolButton* ZemkoXPButton4 = nullptr; // Müşteri Ekstresi
    QToolButton* ZemkoXPButton6 = nullptr; // Hareket Raporu (show only)
    QToolButton* ZemkoXPButton3 = nullptr; // B/A Raporu
    QToolButton* ZemkoXPButton1 = nullptr; // Borçlu Müşteriler
    QToolButton* ZemkoXPButton2 = nullptr; // Alacaklı Müşteriler
    QTimer* Timer1 = nullptr;           // refreshes the clock every 30 s

    void yukle() override;

    // Sets the clock text again from the current time.
    void saat_guncelle();
    // The clock text of a moment: the date as "dd MMMM yyyy dddd" with
    // Turkish names (07 Mart 2024 Perşembe) whatever the regional long date,
    // a blank and the first five characters of the time in the regional
    // time format.
    static QString saat_metni_yap(const QDateTime& an);
    // Reads the company name from firmabilgileri into lbl_firmainfo (the
    // label is left as it was without a row or when the read fails).
    static void firma_adi_oku();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frm_panel_ust();
    void genislik_ayarla();
};
