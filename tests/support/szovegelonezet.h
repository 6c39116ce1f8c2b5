#pragma once
// A preview that keeps every run's pages as plain text, in the order the
// report lays them out, after checking each page for every way a text can fail
// to print (tests/support/printlayout.h).

#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "tests/support/printlayout.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tvxtest {

class TSzovegElonezet : public TQRPreviewInterface {
public:
    TSzovegElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TSzovegElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    TSzovegElonezet(const TSzovegElonezet&) = delete;
    TSzovegElonezet& operator=(const TSzovegElonezet&) = delete;
    QWidget* Show(TQRPrinter* p) override
    {
        ShowModal(p);
        return nullptr;
    }
    void ShowModal(TQRPrinter* p) override
    {
        for (int o = 1; o <= p->PageCount(); ++o)
            EXPECT_EQ(PageFaults(p->GetPage(o), o).join(u'\n').toStdString(), "");
        Futasok << qrexport::PlainText(p->Pages()).simplified();
    }
    QStringList Futasok;
};

}  // namespace tvxtest
