#pragma once
// "Axapta cikkek importálása": picks the export file, runs the import with
// its progress in the caption and lists the warnings and the totals.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TcxMemo;
namespace Ui {
class Tfrm_AxaptaCikkImportFo;
}

class Tfrm_AxaptaCikkImportFo : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_AxaptaCikkImportFo(QObject* AOwner = nullptr);
    ~Tfrm_AxaptaCikkImportFo() override;

    TcxMemo* m_hibak;   // "Cikk importálási hibák"
    TButton *b_inditas, *b_bezaras;

    // Asks for the file and imports it; true after a successful run.
    bool InditasClick();
    bool Importalas(const QString& aFajlNev);

private:
    std::unique_ptr<Ui::Tfrm_AxaptaCikkImportFo> FUi;
};

namespace frmAxaptaCikkImportFo {

void AxaptaCikkImport();

}  // namespace frmAxaptaCikkImportFo
