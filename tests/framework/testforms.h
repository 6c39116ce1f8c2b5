#pragma once
// Forms and helpers shared by the framework's form tests.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/layoutcontrol.h"

#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// A layout form with one edit of a given height and a log of its events.
class TTestDevExForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTestDevExForm(QObject* owner = nullptr, int contentHeight = 120)
        : TTervixDevExForm(owner)
    {
        setObjectName(QStringLiteral("frmTeszt"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        lc = new TLayoutControl(this);
        l->addWidget(lc);
        edit = new QLineEdit;
        edit->setFixedSize(300, contentHeight);
        lc->AddItem(edit, QStringLiteral("Név:"));
        ok = new TButton(QStringLiteral("OK"));
        ok->SetModalResult(mrOk);
        lc->AddItem(ok, QString(), ahRight);
    }
    TLayoutControl* lc;
    QLineEdit* edit;
    TButton* ok;
};

class TOtherDevExForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TOtherDevExForm(QObject* owner = nullptr) : TTervixDevExForm(owner)
    {
        setObjectName(QStringLiteral("frmMasik"));
    }
};

class TDerivedTestForm : public TTestDevExForm {
    Q_OBJECT
public:
    using TTestDevExForm::TTestDevExForm;
};

// Per-user and all-users settings in throwaway folders; unexpected dialogs
// fail the test that shows them.
class TFormsEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    static QString ConfigHome();
    static QString ConfigDirs();
};
