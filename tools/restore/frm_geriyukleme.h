#pragma once
// The restore program's window: choose a backup file, confirm, and copy it
// back over the database; the main program is started again afterwards.
#include "tools/restore/geri_yukleme.h"

#include <QWidget>

class QFrame;
class ilerleme_cercevesi;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class frm_geriyukleme : public QWidget {
    Q_OBJECT
public:
    explicit frm_geriyukleme(const pirvaska_yollari& yollar, QWidget* ust = nullptr);

    // Input frame.
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txt_konum = nullptr;        // the chosen backup file
    QPushButton* ZemkoXPButton1 = nullptr; // Gözat
    QLabel* lbl_filedate = nullptr;
    QLabel* lbl_filesize = nullptr;
    QPushButton* ZemkoXPButton5 = nullptr; // Geri Yükle
    // Confirmation frame.
    QGroupBox* Frame2 = nullptr;
    QLabel* lbl_fileinfo = nullptr;
    QPushButton* ZemkoXPButton7 = nullptr; // Evet
    QPushButton* ZemkoXPButton8 = nullptr; // Hayır
    // Progress frame.
    ilerleme_cercevesi* frame_geriyukle = nullptr;
    QProgressBar* ProgressBar1 = nullptr;  // its bar
    QTimer* Timer1 = nullptr;              // its 100 ms steps

    const pirvaska_yollari& yollar() const { return yollar_; }
    // The checks made before the confirmation (the schema, the size) have
    // passed: the confirmation is shown. The copy is checked in full itself.
    bool dosya_denetlendi() const;

    void gozat();
    void geri_yukle_sor();
    void evet();
    void hayir();

protected:
    void closeEvent(QCloseEvent* e) override;
    // Esc does what the title bar's close box does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The constructor's steps.
    void pencereyi_kur();
    QGridLayout* yerlesimi_kur();
    void girdi_cercevesini_kur(QGridLayout* yigin);
    void onay_cercevesini_kur(QGridLayout* yigin);
    void ilerleme_cercevesini_kur(QGridLayout* yigin);
    void baglantilari_kur();
    // The window's fixed size: 9000 x 3360 twips, or the nearest size at
    // which every frame's texts fit.
    void boyutlandir();
    void konum_degisti(const QString& metin);
    // The fifth step: the copy itself.
    void kopyala();
    // The message of the outcome, then the main program and the end.
    void sonuc_bildir(geri_yukleme_sonucu s, const QString& neden);
    void bitir();

    pirvaska_yollari yollar_;
    geri_yukleme_isi is_;
    bool kopyalaniyor_ = false;
    bool bitti_ = false;
};
