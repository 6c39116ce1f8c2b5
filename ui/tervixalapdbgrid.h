#pragma once
// The data grid that code creates: the suite's plain data grid as it is.

#include "ui/orgtervixalapdbgrid.h"

class TTervixAlapDBGrid : public TOrgTervixAlapDBGrid {
    Q_OBJECT
public:
    explicit TTervixAlapDBGrid(QWidget* parent = nullptr);
};
