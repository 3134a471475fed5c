/*
 * Builds a fresh database for each test, fills it with one fixed set of master data and captures
 * what the layouts print. SetUp puts three process-wide hooks in place (the print sink, the
 * exception handler and the window's context) and TearDown takes them back. Tests add returns with
 * devolucao, which also links invoice 11, then item and icms, which reach those rows by computing
 * keys from the same return id. They then choose what to print with seleciona, print, and check
 * trabalhos for the pages, rows for the database and erros for the failures.
 */
#include "tests/layouts/return/DevolucaoFixture.h"

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"

#include <QFile>

namespace talvo::test {

// The schema comes before the seed rows, and the seed rows before the return 99 that refers to
// them. The hooks go in last, so the seeding runs without them.
void DevolucaoFixture::SetUp()
{
    database::registerPackages();
    plsql::install();
    // The counter lives as long as the process, so each test opens its own file. The remove below
    // clears a file of the same name left by an earlier run, whose rows would otherwise clash with
    // the seed.
    static int n = 0;
    const QString path = QString::fromStdString(tempDir()) + QStringLiteral("/layouts_devolucao_%1.db").arg(++n);
    QFile::remove(path);
    db = std::make_unique<db::Database>();
    db->SetDatabaseName(QStringLiteral("Data_Base"));
    db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=VENDAS");
    db->Open();
    database::applySchema(db->connection());
    // Adjacent literals join into one statement and the comma ends it, so a comma lost between two
    // entries would fuse two INSERTs. They run top to bottom, parents before the rows that name
    // them.
    for (const char* s : {
             "INSERT INTO talvo.config_talvo (ativa_log_auditoria, controla_formulario, faturamento_manual, "
             "forma_faturamento, exportacao_frete, calculo_faturamento) VALUES (0, 1, 1, 'P', 0, 'METODO_A')",
             "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, ativa) "
             "VALUES (1, 'FRIGORIFICO DUNAVEL', 'FRIG', 1)",
             "INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 4711)",
             "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 2)",
             "INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, tipo_entidade, uf) "
             "VALUES (1, 11, 'MERCADO CENTRAL', '11.222.333/0001-81', 'J', 'SP')",
             "INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade) "
             "VALUES (2, 12, 'TRANSPORTES RAPIDO', 'J')",
             "INSERT INTO talvo_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (1, 'ATACADO')",
             "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc, "
             "inscricao_estadual, endereco, numero, bairro, cep, cidade, uf, fone, sequencial_tipo_cliente) VALUES (1, 1, "
             "'MERCADO CENTRAL LTDA', 'CENTRAL', 'J', '11222333000181', '110042490114', 'RUA A', '10', 'CENTRO', "
             "'01001-000', 'SAO PAULO', 'SP', '1133334444', 1)",
             "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, "
             "inscricao_estadual, endereco, numero, cidade, uf, placa_veiculo) VALUES (5, 2, 'TRANSPORTES RAPIDO LTDA', "
             "'22333444000155', '123456789', 'AV B', '200', 'CAMPINAS', 'SP', 'ABC1234')",
             "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, "
             "ativa, valida_suframa) VALUES (1, 'VENDA', 'V', '1', 'NF', 1, 0)",
             "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (1202, 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO', 'E')",
             "INSERT INTO talvo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) "
             "VALUES (1, 1, 'CARNES')",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) "
             "VALUES (1, 1, 2, 1, 5101, '000', 12)",
             // A group of another region: its rate must not reach the returns of SP.
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) "
             "VALUES (2, 1, 3, 1, 6101, '040', 7)",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "classificacao_fiscal, codigo_unidade_medida, sequencial_grupo_icms) "
             "VALUES (1, 101, 'PICANHA', 'PICANHA BOVINA RESFRIADA', '0201', 'KG', 1)",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "classificacao_fiscal, codigo_unidade_medida, sequencial_grupo_icms) "
             "VALUES (2, 202, 'HAMBURGUER', 'HAMBURGUER BOVINO CX', '1602', 'CX', 1)",
             "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, serie, "
             "situacao, sequencial_categoria_pedido, data_emissao) VALUES (11, 5011, 1, 1, '1', 'I', 1, DATE '2026-11-20')",
             "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, serie, "
             "situacao, sequencial_categoria_pedido, data_emissao) VALUES (12, 5012, 1, 1, '1', 'I', 1, DATE '2026-11-21')",
         })
        db->Execute(QString::fromUtf8(s));
    // Four sold items, keyed invoice * 10 + product: 111, 112, 121 and 122. Both products are
    // therefore on both invoices, and a return can take either one back.
    for (int nota : {11, 12})
        for (int produto : {1, 2})
            sql(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                               "sequencial_produto, quantidade, peso, valor_unitario, desconto, aliquota_ipi, valor_ipi) "
                               "VALUES (%1, %2, %3, 1, 1, 10, 0, 0, 0)")
                    .arg(nota * 10 + produto)
                    .arg(nota)
                    .arg(produto));
    // Out of every selection: a return of its own, which must print nowhere.
    devolucao(99, 990);
    // Belongs to link row 99 * 100 + 11 = 9911, which the call above has just inserted.
    item(99, 11, 1, 1, 5, 10);
    sinkInstalado = std::make_unique<textprint::ScopedPrintSink>(sink);
    // An exception handed to this handler does not fail the test by itself: its text only joins
    // erros, so a test that expects a clean print has to check that the list is empty.
    anterior = ui::setExceptionHandler([this](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            erros << QString::fromUtf8(ex.what());
        }
    });
    // Publishes the address of a member, so a test can change contexto after SetUp and the layouts
    // see the new values.
    plugin::hostContexts().returnNotes = &contexto;
}

// Undoes the hooks in the reverse order of SetUp. The context pointer and the handler's captured
// this both refer to this fixture, which is destroyed after each test, so neither may outlive it.
void DevolucaoFixture::TearDown()
{
    plugin::hostContexts().returnNotes = nullptr;
    ui::setExceptionHandler(anterior);
    sinkInstalado.reset();
    EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
}

void DevolucaoFixture::sql(const QString& texto)
{
    db->Execute(texto);
}

// Here sql is the query text and hides the method of that name. No rows give an empty string; a
// status A with a null number reads "A|NULL", which keeps a null apart from an empty text.
QString DevolucaoFixture::rows(const QString& sql)
{
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add(sql);
    q.Open();
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cols;
        for (int i = 0; i < q.FieldCount(); ++i)
            cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
        out << cols.join(u'|');
    }
    return out.join(u';');
}

// The amounts are fixed, whatever items a test adds: 1500 of products plus 45.5 of freight make
// the 1545.5 total.
void DevolucaoFixture::devolucao(int id, int numero, const char* situacao, const char* situacaoNota)
{
    sql(QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, "
                       "codigo_cliente, especie, serie, data_entrada, data_emissao, total_produtos, valor_total, descontos, "
                       "frete, despesas_acessorias, especie_volumes, situacao, tipo_frete, peso_bruto, peso_liquido, "
                       "sequencial_transportadora) VALUES (%1, %2, 1, 1, 'NF', '1', DATE '2026-12-15', DATE '2026-12-14', "
                       "1500, 1545.5, 0, 45.5, 12.25, 'CAIXAS', '%3', 'C', 310.5, 300, 5)")
            .arg(id)
            .arg(numero)
            .arg(QLatin1String(situacaoNota)));
    // The marker %1 stands twice and one arg fills both, so the return and its entry note share
    // the same id.
    sql(QStringLiteral("INSERT INTO talvo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, "
                       "codigo_cliente, situacao) VALUES (%1, %1, 1, '%2')")
            .arg(id)
            .arg(QLatin1String(situacao)));
    // A tax line with zero amounts gives the note its operation 1202 even when a test never calls
    // icms. Its key is id * 10, and icms takes the next number: 10 and 11 for return 1.
    sql(QStringLiteral("INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
                       "codigo_tipo_imposto, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) "
                       "VALUES (%1, %2, 2, 1202, 0, 0, 0)")
            .arg(id * 10)
            .arg(id));
    notaReferenciada(id, 11);
}

// The key id * 100 + notaSaida is what item computes again to find this row: return 1 and invoice
// 12 give 112. Invoice 11 is already linked by devolucao, so calling this with 11 would repeat a
// key.
void DevolucaoFixture::notaReferenciada(int id, int notaSaida)
{
    sql(QStringLiteral("INSERT INTO talvo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, "
                       "sequencial_nota_saida) VALUES (%1, %2, %3)")
            .arg(id * 100 + notaSaida)
            .arg(id)
            .arg(notaSaida));
}

// The link must exist first: invoice 12 needs notaReferenciada before its items, while 11 is ready
// after devolucao. Decimals are written with a point whatever the locale, as SQL expects.
void DevolucaoFixture::item(int id, int notaSaida, int produto, double quantidade, double peso, double preco)
{
    // Counts on across tests and calls, so a test may add the same product many times, or delete
    // the items and add them again, without reusing a key.
    static int seq = 0;
    sql(QStringLiteral("INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, "
                       "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                       "VALUES (%1, %2, %3, %4, %5, %6)")
            .arg(++seq)
            .arg(id * 100 + notaSaida)
            .arg(produto)
            .arg(quantidade)
            .arg(peso)
            .arg(preco));
}

// Call it once per return, after devolucao, since the key depends on the id alone. The rate stays
// 12 and is not worked out from the amounts: base 1100 with tax 132 agrees with it, but other
// values are stored as given.
void DevolucaoFixture::icms(int id, double base, double imposto)
{
    sql(QStringLiteral("INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
                       "codigo_tipo_imposto, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) "
                       "VALUES (%1, %2, 1, 1202, %3, 12, %4)")
            .arg(id * 10 + 1)
            .arg(id)
            .arg(base)
            .arg(imposto));
}

// Replaces the selection instead of adding to it, so a test can select again between prints; an
// empty list leaves nothing selected under key 0.
void DevolucaoFixture::seleciona(std::initializer_list<int> devolucoes)
{
    sql(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 0"));
    for (int n : devolucoes)
        sql(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, %1)").arg(n));
}

// The pointers lead into sink.deliveries and dangle once that list is cleared, so fetch them again
// after each print or clear. Jobs without cells are skipped, which makes an empty result mean that
// nothing was printed, even if a job was delivered.
std::vector<const textprint::CaptureSink::Delivery*> DevolucaoFixture::trabalhos() const
{
    std::vector<const textprint::CaptureSink::Delivery*> out;
    for (const auto& d : sink.deliveries)
        if (d.job.hasCells())
            out.push_back(&d);
    return out;
}

} // namespace talvo::test
