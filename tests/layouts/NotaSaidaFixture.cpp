/*
 * Gives each test its own database file seeded with one company, a customer, a carrier, products
 * and two loads, and diverts print jobs and reported exceptions into members the test can inspect.
 * SetUp has to come first, because the insert helpers write through the database it opens and
 * refer to keys it seeds, such as order 50, load 7 and carrier 5. A test then adds notes with
 * their items, titles and tax lines, selects them, hands a layout the window's pointer and reads
 * the result from the captured jobs and the rows. TearDown removes the diversions and checks that
 * no transaction stayed open.
 */
#include "tests/layouts/NotaSaidaFixture.h"

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"

#include <QFile>

namespace talvo::test {

void NotaSaidaFixture::SetUp()
{
    database::registerPackages();
    plsql::install();
    // Counts the fixtures set up in this process, so the first test uses layouts_saida_1.db, the
    // second layouts_saida_2.db.
    static int n = 0;
    const QString path = QString::fromStdString(tempDir()) + QStringLiteral("/layouts_saida_%1.db").arg(++n);
    // A file left by an earlier run would already hold the fixed keys inserted below. When there
    // is none, remove just returns false, which is ignored.
    QFile::remove(path);
    db = std::make_unique<db::Database>();
    db->SetDatabaseName(QStringLiteral("Data_Base"));
    // VENDAS is also the username of employee 1 seeded below, the one with alterar_nota_saida set;
    // change the two together.
    db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=VENDAS");
    db->Open();
    database::applySchema(db->connection());
    // Parents come before the rows that refer to them: entities before customer and carrier, the
    // ICMS group before its item and the products, loads before orders. Order 50 sits on load 7
    // and order 60 on load 8. The note counter starts at 4711, so the next number in sequence is
    // 4712.
    for (const char* s : {
             "INSERT INTO talvo.config_talvo (ativa_log_auditoria, controla_formulario, faturamento_manual, "
             "forma_faturamento, exportacao_frete) VALUES (0, 0, 1, 'P', 0)",
             "INSERT INTO talvo_fis.pais (id_pais, codigo_pais, nome) VALUES (1058, '55', 'BRASIL')",
             "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, ativa) "
             "VALUES (1, 'FRIGORIFICO DUNAVEL', 'FRIG', 1058, 1)",
             "INSERT INTO talvo_ven.parametros (codigo_empresa, serie, especie, utiliza_nfe, tipo_emissor, "
             "utiliza_selo_fiscal, imprime_frete_nota, percentual_base, controla_numeracao_nota) "
             "VALUES (1, '2', 'NF', 0, 1, 0, 1, 0, 1)",
             "INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 4711)",
             "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username, alterar_nota_saida) "
             "VALUES (1, 'VENDEDOR', 'VENDAS', 1)",
             "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 2)",
             "INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, tipo_entidade, endereco, "
             "numero, bairro, fone) VALUES (1, 11, 'MERCADO CENTRAL', '11.222.333/0001-81', 'J', 'RUA A', '10', "
             "'CENTRO', '1133334444')",
             "INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, fone) "
             "VALUES (2, 12, 'TRANSPORTES RAPIDO', 'J', '1144445555')",
             "INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fone) VALUES (3, 13, 'JOAO VENDAS', "
             "'1199990000')",
             "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc, "
             "inscricao_estadual, endereco, numero, bairro, cep, cidade, uf, fone) VALUES (1, 1, 'MERCADO CENTRAL LTDA', "
             "'CENTRAL', 'J', '11222333000181', '110042490114', 'RUA A', '10', 'CENTRO', '01001-000', 'SAO PAULO', "
             "'SP', '1133334444')",
             "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, "
             "inscricao_estadual, endereco, cidade, uf) VALUES (5, 2, 'TRANSPORTES RAPIDO LTDA', '22333444000155', "
             "'123456789', 'AV B 200', 'CAMPINAS', 'SP')",
             "INSERT INTO talvo_fin.representante (codigo_representante, id_entidade, razao_social) "
             "VALUES (3, 3, 'JOAO VENDAS')",
             "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'CARTEIRA', 'CA')",
             "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, "
             "ativa, valida_suframa) VALUES (1, 'VENDA', 'V', '1', 'NF', 1, 0)",
             "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (5101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 'S')",
             "INSERT INTO talvo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) "
             "VALUES (1, 1, 'CARNES')",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) "
             "VALUES (1, 1, 2, 1, 5101, '000', 12)",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "id_classificacao_fiscal, codigo_unidade_medida, sequencial_grupo_icms, tipo_frete) "
             "VALUES (1, 101, 'PICANHA', 'PICANHA BOVINA RESFRIADA', 201300, 'KG', 1, 'C')",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "id_classificacao_fiscal, codigo_unidade_medida, sequencial_grupo_icms, tipo_frete) "
             "VALUES (2, 202, 'COSTELA', 'COSTELA BOVINA CONGELADA', 202200, 'KG', 1, 'C')",
             "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, marchant, distribuir, placa_veiculo) "
             "VALUES (7, 1, 0, 'N', 'ABC1234')",
             "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, marchant, distribuir) "
             "VALUES (8, 1, 0, 'N')",
             "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
             "sequencial_romaneio, id_especie_cobranca, codigo_representante) VALUES (50, 5001, 1, 1, 7, 1, 3)",
             "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
             "sequencial_romaneio, id_especie_cobranca, codigo_representante) VALUES (60, 6001, 1, 1, 8, 1, 3)",
         })
        db->Execute(QString::fromUtf8(s));
    // Company 1 is the one used by the seeded rows, the insert helpers and the context filled
    // below.
    db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"));
    // Out of every selection: a note of another load and a cancelled one.
    db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, "
                               "codigo_cliente, codigo_empresa, serie, situacao, sequencial_romaneio, "
                               "sequencial_categoria_pedido, valor_total) VALUES (90, 900, 60, 1, 1, '1', 'G', 8, 1, 1)"));
    // Note 91 shares load 7 and order 50 with the notes the tests add, so only its status C sets
    // it apart; note 90 has the usual status G but another load. Tests should leave the keys 90
    // and 91 free.
    db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, "
                               "codigo_cliente, codigo_empresa, serie, situacao, sequencial_romaneio, "
                               "sequencial_categoria_pedido, valor_total) VALUES (91, 901, 50, 1, 1, '1', 'C', 7, 1, 1)"));
    // A borrowed pointer: the fixture keeps ownership, so the database must outlive whatever uses
    // the context.
    contexto.database = db.get();
    // Repeats by hand the values of the load 7 row inserted above; a change to one needs the same
    // change in the other.
    contexto.romaneio = {{QStringLiteral("sequencial_romaneio"), 7},
                         {QStringLiteral("marchant"), 0},
                         {QStringLiteral("distribuir"), QStringLiteral("N")},
                         {QStringLiteral("codigo_empresa"), 1}};
    contexto.empresa = {{QStringLiteral("codigo_empresa"), 1}};
    sinkInstalado = std::make_unique<textprint::ScopedPrintSink>(sink);
    // The handler captures this fixture, so it must be taken out before the fixture dies; the
    // previous one is kept for that. Exceptions derived from std::exception end up as text in
    // erros, where a test can check them, and other types leave the handler again.
    anterior = ui::setExceptionHandler([this](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            erros << QString::fromUtf8(ex.what());
        }
    });
}

// The window goes first, while the database, the context, the print sink and the exception handler
// it may use are still in place. The database itself is still open for the last check and is
// released with the fixture.
void NotaSaidaFixture::TearDown()
{
    janela_.reset();
    ui::setExceptionHandler(anterior);
    sinkInstalado.reset();
    EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
}

// The text is passed on unchanged, so a quote inside a value has to be doubled by the caller, as
// in 'D''AGUA'.
void NotaSaidaFixture::sql(const QString& texto)
{
    db->Execute(texto);
}

// Flattens a result so that one string comparison checks it: the rows (1, 4712) and (2, null) give
// "1|4712;2|NULL", and no rows give an empty string. Rows keep the query's order, so a query
// returning several needs an ORDER BY.
QString NotaSaidaFixture::rows(const QString& sql)
{
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add(sql);
    q.Open();
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cols;
        // A null is written as the word NULL to keep it apart from an empty text.
        for (int i = 0; i < q.FieldCount(); ++i)
            cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
        out << cols.join(u'|');
    }
    return out.join(u';');
}

// The amount fills both total_produtos and valor_total, since %4 appears twice; freight and extra
// expenses are zero, so the two agree. It is not derived from the items added later.
void NotaSaidaFixture::nota(int seq, int numero, double valorTotal, const char* situacao)
{
    sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, "
                       "codigo_cliente, codigo_empresa, serie, especie, situacao, sequencial_romaneio, "
                       "sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total, frete, "
                       "despesas_acessorias, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, "
                       "tipo_frete, sequencial_transportadora) VALUES (%1, %2, 50, 1, 1, '1', 'NF', '%3', 7, 1, "
                       "DATE '2026-12-14', DATE '2026-12-15', %4, %4, 0, 0, 12, 'CAIXAS', 'DUNAVEL', 310.5, 300, "
                       "'C', 5)")
            .arg(seq)
            .arg(numero)
            .arg(QLatin1String(situacao))
            .arg(valorTotal));
}

// Stores weight and price but no total, and leaves the note's own totals alone. For a note with
// the default 1500.00 to match its items, they must add up to it, for instance 50 at 30.00.
void NotaSaidaFixture::item(int seq, int produto, double peso, double preco)
{
    // Runs on across the tests of the process, so ids are unique but do not restart at 1; no test
    // should expect a particular one.
    static int id = 0;
    sql(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                       "sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, "
                       "codigo_unidade_medida, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota_icms, "
                       "valor_ipi) VALUES (%1, %2, %3, 1, %4, %5, 'P', NULL, 5101, '000', 12, 0)")
            .arg(++id)
            .arg(seq)
            .arg(produto)
            .arg(peso)
            .arg(preco));
}

// The due date goes into a DATE literal and must be written like 2027-01-14.
void NotaSaidaFixture::titulo(int seq, int titulo, const QString& numero, const QString& vencimento, double valor)
{
    sql(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                       "codigo_cliente, sequencial_nota_saida, sequencial_pedido, id_especie_cobranca, data_vencimento, "
                       "valor) VALUES (%1, 1, '%2', 1, %3, 50, 1, DATE '%4', %5)")
            .arg(titulo)
            .arg(numero)
            .arg(seq)
            .arg(vencimento)
            .arg(valor));
    // The link row reuses the title's key as its own id, so titulo must be different for each
    // title of a test.
    sql(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                       "sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) VALUES (%1, %1, %2, 50)")
            .arg(titulo)
            .arg(seq));
}

// The note's key is also the tax line's key, which allows one line per note. The rate is fixed at
// 12 and the tax is not computed, so the caller passes a matching pair, such as 1000 and 120.
void NotaSaidaFixture::icms(int seq, double base, double imposto)
{
    sql(QStringLiteral("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
                       "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
                       "imposto_debitado, observacoes) VALUES (%1, %1, 1, 1, 5101, %2, 12, %3, 'VENDA')")
            .arg(seq)
            .arg(base)
            .arg(imposto));
}

// Replaces the previous selection instead of adding to it; an empty list leaves nothing selected.
// Rows under other keys are untouched.
void NotaSaidaFixture::seleciona(std::initializer_list<int> notas)
{
    sql(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 0"));
    for (int n : notas)
        sql(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, %1)").arg(n));
}

// Creates and shows the window on the first call and returns the same one afterwards.
invoicing::TF_Nota_Faturada& NotaSaidaFixture::janela()
{
    if (!janela_) {
        janela_ = std::make_unique<invoicing::TF_Nota_Faturada>(nullptr, &contexto);
        janela_->show();
        // Stored as a pointer to the base class because variavel gives out the address of this
        // very pointer; the conversion has to happen here, before the type is lost in a void
        // pointer.
        forma_ = janela_.get();
    }
    return *janela_;
}

// Returns the address of the pointer to the window, not of the window, so the receiver has one
// more level to follow. Calling janela first makes sure the pointer is set.
void* NotaSaidaFixture::variavel()
{
    janela();
    return &forma_;
}

// The results point into the sink's own deliveries, so they must not be used after that list is
// cleared or changed.
std::vector<const textprint::CaptureSink::Delivery*> NotaSaidaFixture::trabalhos() const
{
    std::vector<const textprint::CaptureSink::Delivery*> out;
    // Taken by reference: the address of a loop copy would dangle.
    for (const auto& d : sink.deliveries)
        if (d.job.hasCells())
            out.push_back(&d);
    return out;
}

} // namespace talvo::test
