#pragma once
// The data of a new finished-goods delivery note: its comment (at most 100
// characters), the pallets of both kinds, the returned pallets and the
// freight fee.

#include "finishedgoods/keszarudatamodule.h"
#include "framework/tervixformdevexunit.h"
#include "ui_karuszallitoadatok.h"

class TfrmKaruSzallitoAdatok : public TTervixDevExForm, public Ui::TfrmKaruSzallitoAdatok {
    Q_OBJECT
public:
    explicit TfrmKaruSzallitoAdatok(QObject* owner = nullptr);
};

// Asks the data with v as the starting values; true on OK, each line break
// of the comment turned into a blank.
bool KaruSzallitoAdatokBekerese(keszarudatamodule::TKaruSzallitoAdatok& v);
