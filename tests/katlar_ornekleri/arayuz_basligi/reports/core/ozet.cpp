// Widget-free code with a widget header by its class name alone.
#include <QPushButton>
#include <QStringList>
