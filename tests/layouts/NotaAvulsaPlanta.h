/*
 * Builds the database rows that tests of stand-alone invoices share, on top of those of the base
 * fixture. A derived test class runs this SetUp before its own additions, then calls avulsa for an
 * invoice and servico for its lines, tied together by the same seq. Both helpers write straight
 * through sql, so a test can adjust the rows with further statements before printing.
 */
#pragma once
// The outgoing-note fixture made ready for the stand-alone forms: a client with a city,
// company 1 with an SIF, companies 4 and 5 of the Monteiva plants, a classified product,
// and stand-alone invoices (ORIGEM 'M') with their service items.

#include "tests/layouts/NotaSaidaFixture.h"

namespace talvo::test {

class NotaAvulsaPlanta : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        // The base rows must exist first: the UPDATE statements below change them, and on missing
        // rows they would match nothing.
        NotaSaidaFixture::SetUp();
        // Each comma ends a statement; neighbouring literals without one join into a single
        // statement. The city and the classification are inserted before the rows that refer to
        // them, and company 5 gets no counter row here.
        for (const char* s : {
                 "INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf) VALUES (3550308, 'SAO PAULO', 'SP')",
                 "UPDATE talvo_ven.entidade SET cep = '01001-000', uf = 'SP', rg_inscricao = '110042490114', "
                 "id_cidade = 3550308 WHERE id_entidade = 1",
                 "UPDATE talvo_fis.empresa SET sif = 1234 WHERE codigo_empresa = 1",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, id_pais, ativa) VALUES (4, 'MORVALE', 1058, 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, id_pais, ativa) VALUES (5, 'CASTENO', 1058, 1)",
                 "INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (4, 100)",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
                 "VALUES (201300, 'A', '02013000')",
                 "UPDATE talvo_ven.produto SET id_classificacao_fiscal = 201300",
             })
            sql(QString::fromUtf8(s));
    }

    // A stand-alone invoice of the company, without the fixture's carrier plate.
    void avulsa(int seq, int numero, int empresa = 1, double valor = 1500.0, const char* situacao = "G")
    {
        // The row has to be there before the UPDATE, which finds it by seq to set origin and
        // company.
        nota(seq, numero, valor, situacao);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET origem = 'M', codigo_empresa = %2 WHERE sequencial_nota_saida = %1")
                .arg(seq)
                .arg(empresa));
    }
    // The total is stored as given, not computed: the defaults agree by weight, 10.5 x 30 = 315,
    // so a caller changing peso or unitario must pass total too. Column tipo stays unset, which
    // lets tests pick out new lines with "tipo IS NULL".
    void servico(int seq, int produto, const QString& descricao, const char* unidade = "KG", const char* cst = "000",
                 double quantidade = 2, double peso = 10.5, double unitario = 30, double total = 315, double icms = 12)
    {
        // Static, so the key keeps rising across invoices and tests in one run; no test should
        // expect a particular value.
        static int id = 0;
        // Each arg call fills the lowest marker left, so the calls must follow the column order;
        // cst takes %10 and unidade %11, the reverse of their parameter order.
        sql(QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                           "codigo_produto, descricao, quantidade, peso, valor_unitario, valor_total, icms, ipi, "
                           "codigo_situacao_tributaria, codigo_unidade_medida, codigo_natureza_operacao) "
                           "VALUES (%1, %2, %3, '%4', %5, %6, %7, %8, %9, 0, '%10', '%11', 5101)")
                .arg(++id)
                .arg(seq)
                .arg(produto)
                .arg(descricao)
                .arg(quantidade)
                .arg(peso)
                .arg(unitario)
                .arg(total)
                .arg(icms)
                .arg(QLatin1String(cst), QLatin1String(unidade)));
    }

};

} // namespace talvo::test
