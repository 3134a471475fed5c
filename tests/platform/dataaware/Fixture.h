/*
 * Builds the open customer dataset, the active window and the error sink that the data-aware tests
 * share. The dataset comes back posted and on its first record, owned by the caller. Tests put
 * controls into the window and then activate it, so that focus and layout are settled before
 * anything is checked.
 */
#pragma once
// A small in-memory table of customers for the bound controls and grids, and a
// visible, active window to put them on (focus changes need an active window).

#include "platform/db/ClientDataSet.h"
#include "platform/dataaware/DataSource.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace talvo::dataaware::test {

struct Cliente {
    int codigo;
    QString nome;
    QVariant valor;
    QString ativo;
};

inline std::unique_ptr<db::ClientDataSet> clientes(const std::vector<Cliente>& rows)
{
    auto ds = std::make_unique<db::ClientDataSet>();
    ds->setObjectName("CDS_Cliente");
    auto& defs = ds->GetFieldDefs();
    defs.Add("CODIGO", db::ftInteger);
    defs.Add("NOME", db::ftString, 20);
    defs.Add("VALOR", db::ftFloat);
    defs.Add("ATIVO", db::ftString, 1);
    defs.Add("CADASTRO", db::ftDateTime);
    defs.Add("OBS", db::ftMemo);
    defs.Add("CIDADE", db::ftInteger);
    ds->CreateDataSet();
    ds->FieldByName("VALOR")->SetDisplayFormat(",0.00");
    // CADASTRO, OBS and CIDADE are left unassigned in each row. An empty vector gives an open
    // dataset without records.
    for (const Cliente& c : rows) {
        ds->Append();
        ds->FieldByName("CODIGO")->SetAsInteger(c.codigo);
        ds->FieldByName("NOME")->SetAsString(c.nome);
        ds->FieldByName("VALOR")->SetValue(c.valor);
        ds->FieldByName("ATIVO")->SetAsString(c.ativo);
        ds->Post();
    }
    ds->First();
    return ds;
}

inline std::vector<Cliente> tresClientes()
{
    return {{1, "ANA", 10.5, "S"}, {2, "BRUNO", QVariant(), "N"}, {3, "CARLOS", 1234.25, "S"}};
}

// A shown, active top-level window.
class Window : public QWidget {
public:
    Window() : column(new QVBoxLayout(this)) { resize(400, 300); }
    template <typename W>
    W* add(W* w)
    {
        // The layout reparents the widget to this window, which then deletes it; callers keep the
        // returned pointer only for use.
        column->addWidget(w);
        return w;
    }
    void activate()
    {
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        // Delivers the pending show, layout and focus events before the test goes on.
        QApplication::processEvents();
    }
    QVBoxLayout* column;
};

// Collects what reached the error window instead of standard error.
class CapturedErrors {
public:
    CapturedErrors()
    {
        // The handler captures this, so the object must stay where it was built until the
        // destructor puts the previous handler back.
        previous_ = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                texts.push_back(QString::fromUtf8(x.what()));
            }
        });
    }
    ~CapturedErrors() { ui::setExceptionHandler(previous_); }
    std::vector<QString> texts;

private:
    ui::ExceptionHandler previous_;
};

} // namespace talvo::dataaware::test
