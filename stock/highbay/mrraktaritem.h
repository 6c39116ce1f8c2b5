#pragma once
// The store editor ("Automata raktár"): name, type (only while new), FIFO
// order, address, label group and note; a manual store gets its location
// "01" when it is saved.

#include "framework/tervixformdevexunit.h"
#include "ui_mrraktaritem.h"

#include <QStringList>

class TTervixQuery;

class TfrmMagasRaktar_Item : public TTervixDevExForm, public Ui::TfrmMagasRaktar_Item {
    Q_OBJECT
public:
    explicit TfrmMagasRaktar_Item(QObject* AOwner = nullptr);
    ~TfrmMagasRaktar_Item() override;

    int _SelectedKey = 0;
    TTervixQuery* qData = nullptr;

    // aKulcs 0: a new store; an existing one otherwise (aMasodik -1: read only).
    void Init(int aKulcs, int aMasodik);
    bool SaveData();
    void btnOkClick();
    void btnMegsemClick();
    void btnRakhelyekClick();

private:
    QStringList Ertekek() const;
    QStringList _record;
    bool FCsakOlvas = false;
};

namespace mrRaktar_ItemForm {

// A new store; its code in aKod (-1 until saved). True on OK.
bool MagasRaktarUj(int& aKod, QObject* aOwner);
// Raises "Hibás azonosító (0)!" for code 0. True on OK.
bool MagasRaktarModositas(int aKod, QObject* aOwner);

}  // namespace mrRaktar_ItemForm
