#pragma once
// The blocks of a store, or of every store ("Raktár blokkok"), with their
// location counts and load: created, copied and edited in the block
// editor, deactivated, activated again, or (with Ctrl) deleted for good
// while nothing is stored or planned on them.

#include "framework/tervixformdevexunit.h"
#include "ui_mrraktarblokklista.h"

class TTervixQuery;
class TcxGridDBTableView;

class TfrmMagasRaktarBlokk_Lista : public TTervixDevExForm, public Ui::TfrmMagasRaktarBlokk_Lista {
    Q_OBJECT
public:
    explicit TfrmMagasRaktarBlokk_Lista(QObject* AOwner = nullptr);
    ~TfrmMagasRaktarBlokk_Lista() override;

    int _Raktar = 0;
    TTervixQuery* qData = nullptr;
    TcxGridDBTableView* tvData = nullptr;

    void Init();
    int SelectedKey() const;
    void GombAllapot();
    // aTorles: the Ctrl key held (an active block is deleted).
    void btnTorolClick(bool aTorles);
    // A new block (the store asked for when the list shows every store),
    // a copy of the selected one, or the selected one edited.
    void btnUjClick();
    void btnMasolClick();
    void btnModositClick();

private:
    void Frissites(int aKod);
};

namespace mrRaktarBlokk_ListaForm {

void MagasRaktarBlokkListaMutatasa(int aRaktar, QObject* aOwner);

}  // namespace mrRaktarBlokk_ListaForm
