#pragma once
// The comments exchanged with the customer through the portal: the list
// element every portal window of a job bag shows (sender, time, text and
// where it was written, with the selected text beside it), and the
// job bag's own comment page (kind 3).

#include "framework/tervixformdevexunit.h"
#include "ui_frmqwkomment.h"

#include <QString>

class QPlainTextEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TQWKommentForm : public TTervixDevExForm, public Ui::TQWKommentForm {
    Q_OBJECT
public:
    explicit TQWKommentForm(QObject* AOwner = nullptr);
    ~TQWKommentForm() override;

    TTervixQuery* Kommentek = nullptr;
    TDataSource* dsKommentek = nullptr;
    TcxGridDBTableView* tvKommentek = nullptr;
    // The job bag whose comments are listed (its internal number).
    int Taska = 0;

    void Megnyitas(int ATaska);
    void RefreshKomment();
    void BitBtn87Click();
};

namespace QWKomment {

// The calculated place name of a comment query ("Portál" or "Tervix"), added before it opens.
void HelyMezo(TTervixQuery* Q);

// The pictures of the place in the skin's button images.
constexpr int HelyKepPortal = 110;
constexpr int HelyKepTervix = 91;

// The comment list's columns on a comment query of Grid (with its place
// name and picture). Memo, when given, follows the selected comment's text.
TcxGridDBTableView* KommentLista(TcxGrid* Grid, const QString& Nev, TDataSource* Forras, QPlainTextEdit* Memo);

}  // namespace QWKomment
