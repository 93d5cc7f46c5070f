#pragma once
// The manual backup: copies the database into a folder of the user's choice
// under a dated name, never over an existing backup.
#include "shell/common/ui/pencere.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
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
    QWidget* frame_yedekle = nullptr;   // progress, over Frame1
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;           // 100 ms progress steps

    void yukle() override;
    void gozat();
    void yedekle();

protected:
    void kapanirken() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frm_yedekleme();
    void adim();
    QPointer<kopya_surucusu> kopya_;
};
