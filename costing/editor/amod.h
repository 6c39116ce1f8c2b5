#pragma once
// "Törzsadatok": the editor of any simple code list handed over as a data
// set: names, an optional order, a description and a display colour, with
// logical or physical deletion and the caller's in-use check.

#include "framework/tervixformdevexunit.h"
#include "ui_amod.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;

class TAModForm : public TTervixDevExForm, public Ui::TAModForm {
    Q_OBJECT
public:
    explicit TAModForm(QObject* AOwner = nullptr);
    ~TAModForm() override;

    TDataSet* FLista = nullptr;
    bool FFizikaiTorles = false;
    QString FPrefix;
    std::function<bool()> FTorolheto;
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;
    TcxGridDBColumn *colNev, *colSorrend, *colSzin = nullptr;

    // Binds the list and shows what the data set has.
    void Beallitas(TDataSet* Lista, bool Sorrend, bool FizikaiTorles, const QString& Prefix,
                   std::function<bool()> Torolheto);
    void UjSorClick();
    void ModositasClick();
    void TorlesClick();
    void SzinClick();
    void SzinTorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Mentes();
    QString Mezo(const char* Nev) const { return FPrefix + QString::fromLatin1(Nev); }
    QHash<int, TcxStyle*> FStilusok;
};

namespace Amod {
// Edits the list modally; on return a pending edit is posted. Torolheto,
// when given, tells whether the current row may be deleted.
void ListaTorzsSzerkesztes(TDataSet* Lista, bool Sorrend, bool FizikaiTorles, const QString& Prefix,
                           std::function<bool()> Torolheto = {});
}  // namespace Amod
