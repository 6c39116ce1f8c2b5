#pragma once
// Importing clichés of another set ("Klisé import"): the target set gets a
// reference row to every ticked cliché of the set typed in.

#include "framework/tervixformdevexunit.h"
#include "ui_klisesetimport.h"

#include <memory>

class TcxCheckListBox;
class TcxTextEdit;

namespace KlisesetImport {

// True when the user confirmed with OK.
bool Klise_Importalas(int SetKod);

}  // namespace KlisesetImport

class TKlisesetImportForm : public TTervixDevExForm, public Ui::TKlisesetImportForm {
    Q_OBJECT
public:
    explicit TKlisesetImportForm(QObject* AOwner = nullptr);
    ~TKlisesetImportForm() override;

    int CelSet = -1;

    // "START": lists the clichés of the typed set.
    void StartClick();
    // OK: the reference rows of the ticked clichés; how many were added.
    int Importalas();
};
