#pragma once
// "Axapta cikkek importálása": picks the export file, runs the import with
// its progress in the caption and lists the warnings and the totals.

#include "framework/tervixformdevexunit.h"
#include "ui_frmaxaptacikkimportfo.h"

#include <memory>

class TcxMemo;

class Tfrm_AxaptaCikkImportFo : public TTervixDevExForm, public Ui::Tfrm_AxaptaCikkImportFo {
    Q_OBJECT
public:
    explicit Tfrm_AxaptaCikkImportFo(QObject* AOwner = nullptr);
    ~Tfrm_AxaptaCikkImportFo() override;

    // Asks for the file and imports it; true after a successful run.
    bool InditasClick();
    bool Importalas(const QString& aFajlNev);
};

namespace frmAxaptaCikkImportFo {

void AxaptaCikkImport();

}  // namespace frmAxaptaCikkImportFo
