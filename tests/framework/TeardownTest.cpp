// A framework window destroyed while one of its fields has the focus: the field loses the
// focus as the window's controls go, after the window's own part is gone. None of the steps
// the window gave its fields (an exit handler, the bound field's write-back, an
// editingFinished reaction) may run then; while the window stands they run as ever.

#include "framework/C_Filter.h"
#include "framework/C_Form.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/ClientDataSet.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace talvo::framework {
namespace {

// What ran, and whether the window's own part was gone by then.
QStringList passos;
bool desmontada = false;

// A window holding its data set and its exit steps, as the business windows do.
template <class Base>
class Janela : public Base {
public:
    explicit Janela(int foco)
    {
        dados_.GetFieldDefs().Add("NOME", db::ftString, 40);
        dados_.CreateDataSet();
        dados_.Append();
        fonte_.SetDataSet(&dados_);

        auto* edit = new dataaware::TEdit(QStringLiteral("Edit1"), this);
        edit->OnExit = [this](QObject*) { passo(QStringLiteral("OnExit")); };
        auto* ligado = new dataaware::TDBEdit(this);
        ligado->SetDataSource(&fonte_);
        ligado->SetDataField(QStringLiteral("NOME"));
        ligado->OnExit = [this](QObject*) { passo(QStringLiteral("OnExit ligado")); };
        auto* simples = new QLineEdit(this);
        QObject::connect(simples, &QLineEdit::editingFinished, this, [this] { passo(QStringLiteral("editingFinished")); });
        auto* depois = new QLineEdit(this);
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(ligado), static_cast<QWidget*>(simples),
                           static_cast<QWidget*>(depois)})
            this->layout()->addWidget(w);
        campos_ = {edit, ligado, simples, depois};
        focado_ = campos_.at(std::size_t(foco));
    }
    ~Janela() override { desmontada = true; }

    QWidget* focado() const { return focado_; }

private:
    void passo(const QString& nome)
    {
        passos << (desmontada ? nome + QStringLiteral(" depois de desmontada") : nome);
    }

    db::ClientDataSet dados_;
    dataaware::DataSource fonte_;
    std::vector<QWidget*> campos_;
    QWidget* focado_ = nullptr;
};

template <class J>
QWidget* focadoDe(QWidget* w)
{
    return static_cast<J*>(w)->focado();
}

TEST(WindowTeardown, NoFieldStepRunsOnAWindowDestroyedWithTheFocusInIt)
{
    const struct {
        const char* janela;
        std::function<QWidget*(int)> criar;
        std::function<QWidget*(QWidget*)> focado;
    } janelas[] = {
        {"TF_Single_Form", [](int f) { return new Janela<TF_Single_Form>(f); }, focadoDe<Janela<TF_Single_Form>>},
        {"TFilter", [](int f) { return new Janela<TFilter>(f); }, focadoDe<Janela<TFilter>>},
    };
    const struct {
        int campo;
        const char* passo; // what leaving the field runs while the window stands
    } campos[] = {{0, "OnExit"}, {1, "OnExit ligado"}, {2, "editingFinished"}};
    for (const auto& j : janelas)
        for (const auto& c : campos) {
            SCOPED_TRACE(std::string(j.janela) + ", " + c.passo);
            for (bool destruidaComFoco : {false, true}) {
                passos.clear();
                desmontada = false;
                std::unique_ptr<QWidget> janela(j.criar(c.campo));
                janela->show();
                janela->activateWindow();
                QApplication::setActiveWindow(janela.get());
                ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
                QWidget* campo = j.focado(janela.get());
                campo->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), campo);
                passos.clear(); // the field the window gave the focus first was left
                if (auto* e = qobject_cast<QLineEdit*>(campo))
                    QTest::keyClicks(e, QStringLiteral("BOI"));
                if (!destruidaComFoco) {
                    // While the window stands the step runs when the field is left.
                    QTest::keyClick(campo, Qt::Key_Tab);
                    QApplication::processEvents();
                    EXPECT_EQ(passos.join(u'|').toStdString(), c.passo);
                    campo->setFocus(Qt::OtherFocusReason);
                    QApplication::processEvents();
                    passos.clear();
                }
                janela.reset();
                QApplication::processEvents();
                EXPECT_EQ(passos.join(u'|').toStdString(), "") << (destruidaComFoco ? "focus never left" : "focus left once");
            }
        }
}

} // namespace
} // namespace talvo::framework
