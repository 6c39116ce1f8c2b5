#pragma once
// "Saját cikkek listája": the logged-on user's own list of articles, with
// adding an article to it, choosing from it and removing from it.

#include "framework/tervixformdevexunit.h"
#include "ui_sajatcikk.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TSajatCikkForm : public TTervixDevExForm, public Ui::TSajatCikkForm {
    Q_OBJECT
public:
    explicit TSajatCikkForm(QObject* AOwner = nullptr);
    ~TSajatCikkForm() override;

    TTervixQuery* qSajat;
    TDataSource* dsSajat;
    TcxGridDBTableView* tvSajat;

    // The chosen row's article; 0 without one.
    int AktualisKod() const;
    void btnTorlesClick();
    void btnTerhelesekClick();
    void btnBizonylatokClick();
};

namespace SajatCikk {

// "Saját": puts the article on the user's list; true when it was added.
bool SajatListaraFelvetel(int CikkKod);
// "Saját lista" opened on the article: the chosen article's kod on OK, 0
// otherwise (also for an empty list).
int SajatListaMegnyitas(int CikkKod);

}  // namespace SajatCikk
