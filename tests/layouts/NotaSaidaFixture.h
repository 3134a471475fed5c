#pragma once
// The invoiced-notes window over a small meat-plant load (load 7, company 1), for the
// outgoing-invoice layouts: a firm customer in SP, a carrier, two products of one ICMS
// group at 12%, and notes the tests add with their items, titles and tax lines. A note of
// another load and a cancelled one stay out of every selection.

#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/plugin/HostContexts.h"
#include "platform/textprint/Sink.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace talvo::test {

class NotaSaidaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void sql(const QString& texto);
    // The rows of a query, columns joined by "|", rows by ";".
    QString rows(const QString& sql);

    // An outgoing note of load 7 (status G), for order 50; its products, text rows,
    // titles and tax lines are added apart.
    void nota(int seq, int numero, double valorTotal = 1500.0, const char* situacao = "G");
    // An item of the note: product 1 or 2, weight, unit price (total = weight x price).
    void item(int seq, int produto, double peso, double preco);
    // A receivable title of the note's order for the note.
    void titulo(int seq, int titulo, const QString& numero, const QString& vencimento, double valor);
    // The note's ICMS tax line.
    void icms(int seq, double base, double imposto);
    // Puts the notes in the meat plant's selection (TALVO.CLAUSULA_IN key 0).
    void seleciona(std::initializer_list<int> notas);

    // The window for load 7, shown; the layouts get the address of `variavel`.
    invoicing::TF_Nota_Faturada& janela();
    void* variavel();

    // The jobs that printed something, as the sink received them.
    std::vector<const textprint::CaptureSink::Delivery*> trabalhos() const;

    std::unique_ptr<db::Database> db;
    plugin::BillingContext contexto;
    textprint::CaptureSink sink;
    std::unique_ptr<textprint::ScopedPrintSink> sinkInstalado;
    ui::testing::ScriptedAnswerer respostas;
    QStringList erros;
    ui::ExceptionHandler anterior;

private:
    std::unique_ptr<invoicing::TF_Nota_Faturada> janela_;
    plugin::PrintForm* forma_ = nullptr;
};

} // namespace talvo::test
