// Window code may include widget headers.
#include <QTableView>
