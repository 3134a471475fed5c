#pragma once
// The return-notes window's context over a small meat-plant database (company 1): a firm
// customer in SP, a carrier, two products of one ICMS group at 12% (one sold by the
// kilogram, one by the unit), two outgoing invoices the returns go back to, and returns
// the tests add with their entry notes and items. A return left out of the selection
// stays out of every print.

#include "platform/db/Database.h"
#include "platform/plugin/HostContexts.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace talvo::test {

// What the layouts read of the window, set by each test.
class ContextoTeste : public plugin::ReturnNotesContext {
public:
    QVariant devolucaoCorrente() const override
    {
        // The window's list failing under the layout, as a closed query would.
        if (falhaCorrente)
            throw std::runtime_error("Q_Devolucao: Field 'ID_DEVOLUCAO_CLIENTE' not found");
        return corrente;
    }
    bool confirmaImpressao() override
    {
        ++dialogos;
        return confirma;
    }
    double idPropriedadeRural() const override { return propriedade; }

    QVariant corrente;
    bool falhaCorrente = false;
    bool confirma = true;
    double propriedade = 0;
    int dialogos = 0;
};

class DevolucaoFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void sql(const QString& texto);
    // The rows of a query, columns joined by "|", rows by ";".
    QString rows(const QString& sql);

    // A return `id` with its entry note (sequencial = id, number `numero`) of company 1,
    // status `situacao` (return) and `situacaoNota` (entry note), going back to invoice 11.
    void devolucao(int id, int numero, const char* situacao = "A", const char* situacaoNota = "A");
    // A returned item of the return's invoice (11 or 12): product 1 (KG) or 2 (UN).
    void item(int id, int notaSaida, int produto, double quantidade, double peso, double preco);
    // Another invoice the return goes back to.
    void notaReferenciada(int id, int notaSaida);
    // The entry note's ICMS line.
    void icms(int id, double base, double imposto);
    void seleciona(std::initializer_list<int> devolucoes);

    // The jobs that printed something, as the sink received them.
    std::vector<const textprint::CaptureSink::Delivery*> trabalhos() const;

    std::unique_ptr<db::Database> db;
    ContextoTeste contexto;
    textprint::TRDprint rd;
    textprint::CaptureSink sink;
    std::unique_ptr<textprint::ScopedPrintSink> sinkInstalado;
    ui::testing::ScriptedAnswerer respostas;
    QStringList erros;
    ui::ExceptionHandler anterior;
};

} // namespace talvo::test
