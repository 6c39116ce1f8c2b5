#pragma once
// The product-category picker ("Termék kategóriák"): the categories of the
// current user by name, read-only with their memo; loaded when created.

#include "framework/tervixformdevexunit.h"
#include "ui_kategvalaszt.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBTableView;

class TKategValasztForm : public TTervixDevExForm, public Ui::TKategValasztForm {
    Q_OBJECT
public:
    explicit TKategValasztForm(QObject* AOwner = nullptr);
    ~TKategValasztForm() override;

    TTervixQuery* qKategoriak;
    TDataSource* dsKategoriak;
    TcxGridDBTableView* tvKategoriak;

    // Reloads the current user's categories.
    void Betoltes();
    // True when the category is in the list; the list then stands on it.
    bool Keres(int Kateg);
    // The selected category's code, -1 when the list is empty.
    int KategKod() const;
};

namespace KategValaszt {

// The picker, created on first use and kept.
TKategValasztForm* GetKategValasztForm();
// Frees the picker (the program's end, tests).
void KategValasztFelszabaditas();

}  // namespace KategValaszt
