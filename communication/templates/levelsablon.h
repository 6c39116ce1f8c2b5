#pragma once
// Letter templates and letter dictionaries: the template editor, the list
// of the templates of one kind, the template chooser, the word editor of a
// dictionary, and the first steps of using a template.

#include "framework/tervixformdevexunit.h"
#include "ui_levelsablon.h"
#include "ui_levelsablonframe.h"
#include "ui_levelsablonvalaszto.h"
#include "ui_szotar.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class TClientDataSet;
class TDBHtmlEditorFrame;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxDBSzotarComboBox;
class TcxLookupComboBox;

namespace LevelSablon {

// The default labels of a kind (1 to 9), in order, duplicates included.
QStringList AlapCimkek(int Tipus);
// The szotar text of a new template: CR + label "=" label for each label.
QString AlapSzotar(int Tipus);
// The text after the first "=" of the label's line ("" when it has none).
QString CimkeSzoveg(const QString& Szotar, const QString& Cimke);
// An opening, remark or closing text in the current HTML form: a plain
// text becomes a paragraph and the old markers become placeholders.
QString HTMLFormara(const QString& Szoveg);
// "<név>" becomes "{NÉV}" (ignoring case).
QString MegszolitasFormara(const QString& Szoveg);

// The editor; Id -1 makes a new template, Masolas a copy of Id; the row is
// stored on "OK" only. True when confirmed.
bool LevelSablonSzerkesztes(int Id, int Tipus, bool Masolas);
// The chooser over the templates of one kind, preset to the current row;
// true with the chosen template current.
bool LevelSablonValasztas(TDataSet* Sablonok);
// The word editor of a dictionary (modal).
void SzotarSzerkesztes(int Kod);
// Makes Id the only default template of its kind (one transaction).
void AlapertelmezettBeallitas(int Tipus, int Id);
// Using a template, steps 1 and 2: the templates of the kind opened on the
// default (or first) row, or on SablonKod when it is there; with two or
// more and Valasztas the chooser; false when it was cancelled (closed).
bool SablonokMegnyitasa(TTervixQuery* Sablonok, int Tipus, int SablonKod, bool Valasztas);

}  // namespace LevelSablon

class TLevelSablonForm : public TTervixDevExForm, public Ui::TLevelSablonForm {
    Q_OBJECT
public:
    explicit TLevelSablonForm(QObject* AOwner = nullptr);
    ~TLevelSablonForm() override;

    TTervixQuery* Sablon;
    TClientDataSet* Cimkek;   // cimke, szoveg
    TDataSource *dsSablon, *dsCimkek;
    // "Szótár:" with its master-list and delete buttons; a dictionary that
    // a template uses is not deleted.
    TDBHtmlEditorFrame *hKezdes, *hMegjegyzes, *hBefejezes;
    TcxGridDBTableView* tvCimkek;
    int FTipus = 1;

    // Steps 1 to 4 of the editor; false when the row to edit is missing.
    bool Elokeszites(int Id, int Tipus, bool Masolas);
    // "OK": szotar rebuilt from the label grid, the row stored.
    void OkClick();
    void MegsemClick();
};

class TLevelSablonFrame : public QWidget, public Ui::TLevelSablonFrame {
    Q_OBJECT
public:
    explicit TLevelSablonFrame(QWidget* AOwner = nullptr);
    ~TLevelSablonFrame() override;
    int Tipus = 1;
    TTervixQuery* Sablonok;
    TDataSource* dsSablonok;
    TcxGridDBTableView* tvSablonok;
    void OpenFrame();
    void CloseFrame();
    int AktId() const;
    void UjClick();
    void ModositasClick();
    void MasolasClick();
    void TorlesClick();
    void AlapertelmezettClick();
};

class TLevelSablonValasztoForm : public TTervixDevExForm, public Ui::TLevelSablonValasztoForm {
    Q_OBJECT
public:
    explicit TLevelSablonValasztoForm(QObject* AOwner = nullptr);
    ~TLevelSablonValasztoForm() override;
    TDataSource* dsSablonok;
    void SetSablonok(TDataSet* Sablonok);
};

class TSzotarForm : public TTervixDevExForm, public Ui::TSzotarForm {
    Q_OBJECT
public:
    explicit TSzotarForm(QObject* AOwner = nullptr);
    ~TSzotarForm() override;
    TTervixQuery* Szavak;
    TDataSource* dsSzavak;
    TcxGridDBTableView* tvSzavak;
    int FKod = 0;
    void Megnyitas(int Kod);

protected:
    void DoClose(TCloseAction& Action) override;
};
