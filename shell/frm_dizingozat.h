#pragma once
// The folder chooser of the manual backup: the machine's drives (mounted file
// systems) and the folders of the current one.
#include "common/ui/pencere.h"

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QTreeView;

class frm_dizingozat : public alt_pencere {
    Q_OBJECT
public:
    static frm_dizingozat* ornek();
    static bool yuklu();

    baslik_seridi* Picture2 = nullptr;      // the title strip
    QLabel* Label23 = nullptr;
    QToolButton* ZemkoXPButton9 = nullptr;  // close
    QComboBox* Drive1 = nullptr;            // drive texts, root paths as item data
    QTreeView* Dir1 = nullptr;              // folders of the current drive
    QFileSystemModel* dizinler = nullptr;
    QGroupBox* Frame1 = nullptr;            // "Seçilen Dizin"
    QLineEdit* txt_dizin = nullptr;
    QPushButton* ZemkoXPButton10 = nullptr; // Tamam
    QString lbl_gelenform = QStringLiteral("Label1"); // caller code: "1" = the backup window

    void yukle() override;
    // Points the folder list at the drive of the list's entry `sira`; an
    // inaccessible drive gets the drive message and changes nothing.
    void surucu_sec(int sira);
    // Shows `klasor` as the folder list's current folder: its parents and
    // itself opened, the list scrolled to it (again as the folders around it
    // are read, until the user picks another one, scrolls the list or opens
    // another folder).
    void dizin_sec(const QString& klasor);
    void tamam();

    // The mounted file systems worth offering: root path and shown text.
    static QList<QPair<QString, QString>> suruculer();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frm_dizingozat();
    // The constructor's steps.
    QWidget* surucu_listesini_kur();
    QWidget* dizin_listesini_kur();
    QWidget* secilen_dizini_kur();
    QLayout* tamam_dugmesini_kur();
    void olaylari_bagla();
    void dizin_degisti();
    void dizine_kaydir();
    int surucu_sirasi_ = -1;
    QString gosterilen_; // the folder kept in view while the list is read (empty: none)
};
