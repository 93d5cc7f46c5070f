// A widget in code of the core library: what the library check must find.
#include <QWidget>

void arayuzlu_cekirdek()
{
    QWidget w;
    w.show();
}
