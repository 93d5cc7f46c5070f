#pragma once
// Widget-free code with a widget header by its module path.
#include <QtWidgets/QWidget>
#include <QString>
