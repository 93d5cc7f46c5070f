#pragma once
// The manual backup: copies the database into a folder of the user's choice
// under a dated name, never over an existing backup.
#include "common/ui/pencere.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class ilerleme_cercevesi;
class kopya_surucusu;

class frm_yedekleme : public alt_pencere {
    Q_OBJECT
public:
    static frm_yedekleme* ornek();
    static bool yuklu();

    QGroupBox* Frame1 = nullptr;        // "YEDEKLEME BILGILERI"
    QLabel* Label1 = nullptr;
    QLabel* lbl_yedekkaynagi = nullptr; // the database path
    QLabel* Label3 = nullptr;
    QLineEdit* txt_konum = nullptr;     // the target folder
    QPushButton* ZemkoXPButton1 = nullptr; // Gözat
    QPushButton* ZemkoXPButton5 = nullptr; // Yedekle
    ilerleme_cercevesi* frame_yedekle = nullptr; // progress, over Frame1
    QProgressBar* ProgressBar1 = nullptr;        // its bar
    QTimer* Timer1 = nullptr;                    // its 100 ms steps

    void yukle() override;
    void gozat();
    void yedekle();

protected:
    void kapanirken() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void girdi_cercevesini_kur(QGridLayout* dis);
    void ilerleme_cercevesini_kur(QGridLayout* dis);
    frm_yedekleme();
    // The fifth step: the copy itself.
    void kopyala();
    QPointer<kopya_surucusu> kopya_;
};
