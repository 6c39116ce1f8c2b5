#pragma once
// The window of the sheet-like part editors (board, plotter, digital,
// Screen, screen): the part's material and printing data bound to the
// presenter's part row, the cost-list frame, and OK saving through the
// presenter (its OK checks, the save and the costing). Each editor is a
// thin subclass that names its caption and hides what it does not edit.

#include "framework/tervixformdevexunit.h"

#include <QStringList>

#include <memory>

class QGroupBox;
class QLabel;
class TButton;
class TDataSource;
class TcxGrid;

namespace TagSzerkeszto {
class TTagSzerkesztoAlap;
}
namespace Ui {
class TLaposTagForm;
}

class TLaposTagForm : public TTervixDevExForm {
    Q_OBJECT
public:
    // Rejtett: the object names of the labels and edits the editor leaves out.
    TLaposTagForm(TagSzerkeszto::TTagSzerkesztoAlap& Presenter, const QString& Felirat, const QStringList& Rejtett,
                  QObject* AOwner = nullptr);
    ~TLaposTagForm() override;

    TDataSource* dsTag;
    QGroupBox *grpAnyag, *grpNyomas;
    QLabel* lblGepnev;
    TButton *btnNev, *btnOK, *btnMegsem, *btnSugo;

    // The part is loaded: the machine name, the lock of a closed calculation.
    void Frissites();
    // Saves through the presenter; the window closes with OK when saved and
    // shows the costing's warnings or errors either way.
    void OKClick();

private:
    TagSzerkeszto::TTagSzerkesztoAlap& FP;
    std::unique_ptr<Ui::TLaposTagForm> FUi;
};

class TTablaTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TTablaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
};

class TPTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TPTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
};

class TDigitTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TDigitTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
};

class TScreenTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TScreenTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
};

class TSzitaTagForm : public TLaposTagForm {
    Q_OBJECT
public:
    explicit TSzitaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner = nullptr);
    ~TSzitaTagForm() override;

    // The screen rows of the part and their buttons; each action writes in
    // one transaction.
    TcxGrid* grdSzitatag;
    TButton *btnUjSor, *btnMasolSor, *btnTorolSor;
    // A new row sized from the part's cut sheet.
    void UjSorClick();
    // A copy of the current row; nothing without rows.
    void MasolSorClick();
    // Deletes the current row after the shared question.
    void TorolSorClick();

private:
    TagSzerkeszto::TTagSzerkesztoAlap& FSzP;
    TDataSource* dsSzitatag;
};
