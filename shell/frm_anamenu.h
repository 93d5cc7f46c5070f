#pragma once
// The main window: the MDI frame that holds every other window, its menus,
// and the start-up steps that follow the splash.
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;
class QMenu;
class QTimer;

class frm_anamenu : public QMainWindow {
    Q_OBJECT
public:
    static frm_anamenu* ornek();
    static bool yuklu();
    // Shows the main window maximised and runs its load step: what the
    // splash hands over to. False as yukle() is.
    static bool ac();
    ~frm_anamenu() override;

    // The load step: the company name into the top panel, then the password
    // gate 100 ms later. False (after the message) when the database fails.
    bool yukle();
    // Reloads the company name into the top panel's lbl_firmainfo.
    void firma_bilgisi();
    // The password gate and the locking of the menus.
    void sifre_sor_kontrol();
    void lock_program();
    void unlock_program();

    // Until the gate has decided, and while it holds the program locked, the
    // window offers nothing: every menu item (and so its shortcut) is
    // disabled and no window but the password prompt opens.
    enum class kapi_durumu { karar_bekliyor, kilitli, acik };
    kapi_durumu kapi() const { return kapi_; }
    // Whether a window may be opened now (the openers ask).
    static bool pencere_acilabilir_mi(const QString& ad);

    QMdiArea* mdi() const { return mdi_; }

    QMenu *mnu_m01 = nullptr, *mnu_m02 = nullptr, *mnu_m03 = nullptr, *mnu_ydk = nullptr, *mnu_yrdm = nullptr;
    QAction *mnu_mstrekstrrpr, *mnu_gnlekstrpr, *mnu_mstrlst, *mnu_alcklmstrrpr, *mnu_brclmstrrpr,
        *mnu_mstrhrktlrrpr, *mnu_firmablg, *mnu_ydkols, *mnu_ydk_gr_ykl, *mnu_prg_sifre, *mnu_versgn, *mnu_prghk,
        *mnu_uzktnyrdm, *mnu_axsftnt, *mnu_prgkpt;
    QTimer* Timer1 = nullptr; // the password gate, once after loading
    QTimer* Timer2 = nullptr; // the customer panel, once after unlocking

    // The menu item handlers that do more than open a window.
    void geri_yukleme_baslat();
    void guncelleme_baslat();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The normal size: 1280 x 860, never larger than the available area of
    // the screen the window opens on, frame included once it is known.
    void ekrana_sigdir();
    QSize normal_boyut_; // as ekrana_sigdir set it
    frm_anamenu();
    void menuleri_kur();
    void menuleri_etkinlestir(bool etkin);
    QMdiArea* mdi_ = nullptr;
    kapi_durumu kapi_ = kapi_durumu::karar_bekliyor;
};
