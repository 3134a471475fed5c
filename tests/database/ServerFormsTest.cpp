// The shared server's forms of the routines statements call with column arguments,
// against their C++ forms: the same fixture rows on the embedded target (the C++ forms
// through the registry) and on a throw-away PostgreSQL database (the server forms over
// raw libpq), the same calls, the same answers.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "database/packages/server/ServerForms.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/Engine.h"
#include "platform/oracle/Sql.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using talvo::oracle::Connection;

// ---- the fixture, written once for both targets: {TABLE} is a table, [ROUTINE] a routine

struct Row {
    // The name as the embedded target spells it, schema and table joined by a dot. The loaders put
    // it bare into an INSERT there, and in braces for render on PostgreSQL, where the dotted text
    // becomes one quoted identifier rather than a schema and a table.
    const char* table;
    // Written in lower case, which the embedded target takes as it stands. For PostgreSQL render
    // raises the names to upper case and quotes them, so they must match the upper-case columns of
    // kPgTables letter for letter.
    const char* columns;
    // One SQL value list in the order of the columns above. It has to read the same on both
    // targets, so it keeps to plain numbers, quoted texts, NULL and DATE or TIMESTAMP literals. A
    // bare word that render doesn't know as SQL would be quoted there and taken for a column.
    const char* values;
};

// The rows go in one at a time in this order, into the embedded database, the raw PostgreSQL
// tables and the tables of sharedServerSession. Expected answers in the tests are worked out from
// these numbers, so a new row can move several of them: another outgoing note of company 1 changes
// the next note number, and another receipt of title 11 changes its balance. A table added here
// also needs its CREATE TABLE in kPgTables and one in the schema files.
const Row kRows[] = {
    // FS-DA notes: one whose lines carry ICMS-ST, one without.
    {"TALVO_VEN.ENTIDADE", "id_entidade, nome, cpf_cnpj", "801, 'MERCADO', '98.765.432/0001-98'"},
    {"TALVO_NFE.NOTA_FISCAL", "id_nota_fiscal, codigo_empresa, chave_acesso, valor_total, data_emissao, id_entidade_dest",
     "801, 1, '50261212345678000195550010000008011000008010', 1234.56, DATE '2026-12-15', 801"},
    {"TALVO_NFE.NOTA_FISCAL", "id_nota_fiscal, codigo_empresa, chave_acesso, valor_total, data_emissao, id_entidade_dest",
     "802, 1, '50261212345678000195550010000008021000008025', 500, DATE '2026-12-16', 801"},
    {"TALVO_NFE.ITEM_NOTA", "id_item_nota, id_nota_fiscal, valor_icms, valor_icms_st", "8011, 801, 120, 0"},
    {"TALVO_NFE.ITEM_NOTA", "id_item_nota, id_nota_fiscal, valor_icms, valor_icms_st", "8012, 801, 0, 36.50"},
    {"TALVO_NFE.ITEM_NOTA", "id_item_nota, id_nota_fiscal, valor_icms, valor_icms_st", "8021, 802, 60, NULL"},
    // FS-DA notes to a company of an alphanumeric CNPJ and to a person (CPF).
    {"TALVO_VEN.ENTIDADE", "id_entidade, nome, cpf_cnpj", "802, 'ATACADO', '12.abc.345/01DE-35'"},
    {"TALVO_VEN.ENTIDADE", "id_entidade, nome, cpf_cnpj", "803, 'PRODUTOR', '123.456.789-09'"},
    {"TALVO_NFE.NOTA_FISCAL", "id_nota_fiscal, codigo_empresa, chave_acesso, valor_total, data_emissao, id_entidade_dest",
     "803, 1, '50261212345678000195550010000008031000008030', 100, DATE '2026-12-17', 802"},
    {"TALVO_NFE.NOTA_FISCAL", "id_nota_fiscal, codigo_empresa, chave_acesso, valor_total, data_emissao, id_entidade_dest",
     "804, 1, '50261212345678000195550010000008041000008046', 250, DATE '2026-12-18', 803"},
    {"TALVO_NFE.ITEM_NOTA", "id_item_nota, id_nota_fiscal, valor_icms, valor_icms_st", "8031, 803, 12, 0"},
    {"TALVO_FIS.EMPRESA", "codigo_empresa, razao_social, cnpj, cgc, uf", "1, 'FRIGORIFICO', NULL, '12.345.678/0001-95', 'MS'"},
    {"TALVO_FIS.EMPRESA", "codigo_empresa, razao_social, cnpj, cgc, uf", "2, 'FILIAL SP', '98765432000110', NULL, 'SP'"},
    {"TALVO_FIS.EMPRESA", "codigo_empresa, razao_social, cnpj, cgc, uf", "3, 'SEM ESTADO', NULL, NULL, 'XX'"},
    {"TALVO_FIS.EMPRESA", "codigo_empresa, razao_social, cnpj, cgc, uf", "4, 'FILIAL ALFA', NULL, '12.abc.345/01DE-35', 'MS'"},
    {"TALVO.USUARIO_EMPRESA", "username, codigo_empresa", "'VENDAS', 1"},
    {"TALVO.USUARIO_EMPRESA", "username, codigo_empresa", "'VENDAS', 3"},
    {"TALVO.USUARIO_EMPRESA", "username, codigo_empresa", "'OUTRO', 2"},
    {"TALVO_MAT.ESTADO", "uf, codigo_ibge", "'MS', 50"},
    {"TALVO_MAT.ESTADO", "uf, codigo_ibge", "'SP', 35"},
    {"TALVO_MAT.ESTADO", "uf, codigo_ibge", "'ZZ', 5"},
    // interest a percentage of the value a day, fine a percentage of the value
    {"TALVO.CONFIG_TALVO", "moeda_nacional, calculo_mora, calculo_multa", "1, 'METODO_C', 'metodo_a'"},
    {"TALVO_FIN.INDICE", "codigo_indice, descricao", "2, ' dolar americano '"},
    // payable titles and their payments
    {"TALVO_FIN.TITULO_PAGAR",
     "sequencial_titulo_pagar, codigo_empresa, valor, abatimento, despesas, multa, mora_diaria, data_vencimento",
     "1, 1, 1000, 100, 10, 2, 0.1, DATE '2026-03-01'"},
    {"TALVO_FIN.TITULO_PAGAR", "sequencial_titulo_pagar, codigo_empresa, valor, data_vencimento, data_baixa",
     "2, 1, 500, DATE '2026-03-20', DATE '2026-03-05'"},
    {"TALVO_FIN.TITULO_PAGAR",
     "sequencial_titulo_pagar, codigo_empresa, valor, data_vencimento, data_desconto, tipo_desconto, desconto",
     "3, 1, 300, DATE '2026-03-20', DATE '2026-03-15', 'P', 5"},
    {"TALVO_FIN.TITULO_PAGAR", "sequencial_titulo_pagar, codigo_empresa, valor, data_vencimento",
     "4, 1, 200, DATE '2026-03-20'"},
    {"TALVO_FIN.PAGAMENTO_TITULO", "id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, valor_moeda",
     "1, 1, TIMESTAMP '2026-03-02 15:45:00', 200, NULL"},
    {"TALVO_FIN.PAGAMENTO_TITULO", "id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, valor_moeda",
     "2, 1, DATE '2026-03-12', 50, NULL"},
    {"TALVO_FIN.PAGAMENTO_TITULO", "id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, valor_moeda",
     "3, 4, DATE '2026-03-01', 250, 210"},
    // receivable titles, their receipts, the documents they belong to
    {"TALVO_FIN.TITULO_RECEBER",
     "sequencial_titulo_receber, codigo_empresa, valor, abatimento, multa, mora_diaria, data_vencimento, "
     "valor_lucro_perda, codigo_indice_lucro_perda",
     "11, 1, 1000, 50, 2, 0.4, DATE '2026-03-01', 100, 2"},
    {"TALVO_FIN.TITULO_RECEBER", "sequencial_titulo_receber, codigo_empresa, valor, data_vencimento",
     "12, 1, 400, DATE '2026-03-20'"},
    {"TALVO_FIN.TITULO_RECEBER", "sequencial_titulo_receber, codigo_empresa, valor, data_vencimento",
     "13, 1, 100, DATE '2026-03-01'"},
    {"TALVO_FIN.TITULO_RECEBER", "sequencial_titulo_receber, codigo_empresa, valor, data_vencimento",
     "14, 1, 50, DATE '2026-02-01'"},
    {"TALVO_FIN.TIPO_BAIXA", "codigo_tipo_baixa, tipo", "1, 'N'"},
    {"TALVO_FIN.TIPO_BAIXA", "codigo_tipo_baixa, tipo", "2, 'X'"},
    {"TALVO_FIN.RECEBIMENTO_TITULO",
     "sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, cancelado",
     "1, 11, DATE '2026-03-02', 300, 1, 0"},
    {"TALVO_FIN.RECEBIMENTO_TITULO",
     "sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, cancelado",
     "2, 11, DATE '2026-03-09', 100, NULL, NULL"},
    {"TALVO_FIN.RECEBIMENTO_TITULO",
     "sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, cancelado",
     "3, 11, DATE '2026-03-11', 70, 1, 0"},
    {"TALVO_FIN.RECEBIMENTO_TITULO",
     "sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, cancelado",
     "4, 11, DATE '2026-03-03', 500, 1, 1"},
    {"TALVO_FIN.RECEBIMENTO_TITULO",
     "sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, cancelado",
     "5, 11, DATE '2026-03-04', 25, 2, 0"},
    {"TALVO_FIN.RECEBIMENTO_TITULO",
     "sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, cancelado",
     "6, 13, DATE '2026-03-01', 120, 1, 0"},
    // rows of the other receipt tables that settle nothing (no gross value)
    {"TALVO_FIN.RECEBIMENTO_FATURA", "sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_recebido",
     "1, 12, DATE '2026-03-02', 80"},
    {"TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE", "id_recebimento_titulo_cheque, sequencial_titulo_receber, data, valor_liquido",
     "1, 12, DATE '2026-03-02', 80"},
    {"TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER",
     "id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido", "1, 11, 101, NULL"},
    {"TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER",
     "id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido", "2, 12, 101, NULL"},
    {"TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER",
     "id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido", "3, 13, NULL, 5"},
    {"TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER",
     "id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido", "4, 14, NULL, 5"},
    {"TALVO_FIN.COTACAO_INDICE", "codigo_indice, data, valor", "2, DATE '2026-03-01', 5.4"},
    {"TALVO_FIN.COTACAO_INDICE", "codigo_indice, data, valor", "2, DATE '2026-03-09', 5.3875"},
    {"TALVO_FIN.VALOR_INDICE", "codigo_indice, data, valor", "2, DATE '2026-03-01', 5.5"},
    {"TALVO_FIN.VALOR_INDICE", "codigo_indice, data, valor", "2, DATE '2026-03-09', 5.25"},
    {"TALVO_FIN.VALOR_INDICE", "codigo_indice, data, valor", "2, DATE '2026-03-11', 6"},
    // notes, their tax lines and items
    {"TALVO_MAT.NOTA_SAIDA",
     "sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, chave_acesso_nfe, "
     "sequencial_categoria_pedido",
     "101, 1, 123, '1', 'NFE', DATE '2026-03-05', NULL, 1"},
    {"TALVO_MAT.NOTA_SAIDA", "sequencial_nota_saida, codigo_empresa, nota_saida, serie, chave_acesso_nfe",
     "102, 2, 45, '1', '35260398765432000110550010000000451000001027'"},
    {"TALVO_MAT.NOTA_SAIDA", "sequencial_nota_saida, codigo_empresa, nota_saida, serie", "103, 3, 55, NULL"},
    {"TALVO_MAT.NOTA_SAIDA", "sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie",
     "104, 1, 999999, '1', 'NF'"},
    {"TALVO_MAT.NOTA_SAIDA", "sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_categoria_pedido",
     "105, 1, 40, 'S1', 2"},
    {"TALVO_MAT.NOTA_SAIDA", "sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao",
     "106, 4, 46, '1', DATE '2026-03-05'"},
    {"TALVO_MAT.NOTA_ENTRADA", "sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao, origem",
     "201, 2, 77, 'A2', DATE '2026-01-15', 'F'"},
    {"TALVO_MAT.NOTA_ENTRADA", "sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, origem", "203, 1, 1000005, '1', 'T'"},
    {"TALVO_MAT.NOTA_ENTRADA", "sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, origem", "204, 1, 130, '1', 'D'"},
    {"TALVO_VEN.CATEGORIA_PEDIDO", "sequencial_categoria_pedido, nota_servico_eletronica, nfe_produtor_rural", "1, 0, 0"},
    {"TALVO_VEN.CATEGORIA_PEDIDO", "sequencial_categoria_pedido, nota_servico_eletronica, nfe_produtor_rural", "2, 1, 0"},
    {"TALVO_VEN.PARAMETROS", "codigo_empresa, serie, serie_nfse, serie_nfe_sai_produtor_rural", "1, '1', 'S1', NULL"},
    {"TALVO_MAT.NATUREZA_OPERACAO", "codigo_natureza_operacao, nome", "5101, 'VENDA PRODUCAO'"},
    {"TALVO_MAT.NATUREZA_OPERACAO", "codigo_natureza_operacao, nome", "5102, 'VENDA MERCADORIA'"},
    {"TALVO_MAT.NATUREZA_OPERACAO", "codigo_natureza_operacao, nome", "1102, 'COMPRA'"},
    {"TALVO_FIS.TRIBUTACAO_SAIDA",
     "sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, base_calculo, imposto_debitado, "
     "codigo_natureza_operacao",
     "1, 101, 1, 1000, 120, 5102"},
    {"TALVO_FIS.TRIBUTACAO_SAIDA",
     "sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, base_calculo, imposto_debitado, "
     "codigo_natureza_operacao",
     "2, 101, 1, 500.5, 60.06, 5101"},
    {"TALVO_FIS.TRIBUTACAO_SAIDA",
     "sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, base_calculo, imposto_debitado, "
     "codigo_natureza_operacao",
     "3, 101, 2, 999, 99, 5102"},
    {"TALVO_FIS.TRIBUTACAO_SAIDA",
     "sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, base_calculo, imposto_debitado, "
     "codigo_natureza_operacao",
     "4, 102, 1, 10, 1.2, NULL"},
    {"TALVO_VEN.ITEM_SAIDA_PRODUTO",
     "id_item_saida_produto, sequencial_nota_saida, sequencial_produto, base_calculo_st, valor_icms_st, "
     "codigo_natureza_operacao",
     "1, 101, 1, 300, 54, 6102"},
    {"TALVO_VEN.ITEM_SAIDA_PRODUTO",
     "id_item_saida_produto, sequencial_nota_saida, sequencial_produto, base_calculo_st, valor_icms_st, "
     "codigo_natureza_operacao",
     "2, 101, 1, 200, 36, 5102"},
    {"TALVO_VEN.ITEM_SAIDA_PRODUTO",
     "id_item_saida_produto, sequencial_nota_saida, sequencial_produto, base_calculo_st, valor_icms_st, "
     "codigo_natureza_operacao",
     "3, 103, 2, NULL, NULL, 5405.1"},
    {"TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE", "id_item_saida_produto_lote, id_item_saida_produto, lote", "1, 1, 'b-2'"},
    {"TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE", "id_item_saida_produto_lote, id_item_saida_produto, lote", "2, 1, 'B-1'"},
    {"TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE", "id_item_saida_produto_lote, id_item_saida_produto, lote", "3, 1, 'b-2'"},
    {"TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE", "id_item_saida_produto_lote, id_item_saida_produto, lote", "4, 1, NULL"},
    {"TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE", "id_item_saida_produto_lote, id_item_saida_produto, lote", "5, 2, 'Z'"},
    {"TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE", "id_devolucao_cliente_item_lote, id_devolucao_cliente_item, numero_lote", "1, 1, 'L-2'"},
    {"TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE", "id_devolucao_cliente_item_lote, id_devolucao_cliente_item, numero_lote", "2, 1, 'L-1'"},
    {"TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE", "id_devolucao_cliente_item_lote, id_devolucao_cliente_item, numero_lote", "3, 1, 'L-2'"},
    {"TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE", "id_devolucao_cliente_item_lote, id_devolucao_cliente_item, numero_lote", "4, 1, NULL"},
    {"TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE", "id_devolucao_cliente_item_lote, id_devolucao_cliente_item, numero_lote", "5, 2, 'Z'"},
    {"TALVO_MAT.TRIBUTACAO_ENTRADA",
     "sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, base_calculo, imposto_creditado, "
     "codigo_natureza_operacao",
     "1, 201, 1, 800, 96, 1102"},
    {"TALVO_MAT.TRIBUTACAO_ENTRADA",
     "sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, base_calculo, imposto_creditado, "
     "codigo_natureza_operacao",
     "2, 201, 9, 100, 18, 2102"},
    {"TALVO_MAT.TRIBUTACAO_ENTRADA",
     "sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, base_calculo, imposto_creditado, "
     "codigo_natureza_operacao",
     "3, 201, 1, 200, 24, 1102"},
    {"TALVO_MAT.TRIBUTACAO_ENTRADA",
     "sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, base_calculo, imposto_creditado, "
     "codigo_natureza_operacao",
     "4, 202, 9, 50, 9, NULL"},
    // a stand-alone note's items, the products, the export references taken from it
    {"TALVO_MAT.ITEM_NOTA_SERVICO",
     "sequencial_item_nota_servico, sequencial_nota_saida, contador, codigo_natureza_operacao, codigo_produto, quantidade",
     "1, 301, 2, 5102, 'P1', 10"},
    {"TALVO_MAT.ITEM_NOTA_SERVICO",
     "sequencial_item_nota_servico, sequencial_nota_saida, contador, codigo_natureza_operacao, codigo_produto, quantidade",
     "2, 301, 1, NULL, 'P1', 5"},
    {"TALVO_MAT.ITEM_NOTA_SERVICO",
     "sequencial_item_nota_servico, sequencial_nota_saida, contador, codigo_natureza_operacao, codigo_produto, quantidade",
     "3, 301, 3, 5101, 'P2', 7"},
    {"TALVO_VEN.PRODUTO", "sequencial_produto, codigo_produto, codigo_material", "1, 'P1', 900"},
    {"TALVO_VEN.PRODUTO", "sequencial_produto, codigo_produto, codigo_material", "2, 'P2', 901"},
    {"TALVO_VEN.COMPOSICAO", "sequencial_produto, sequencial_produto_filho", "1, 2"},
    // customers: an ICMS taxpayer, one that is not, one without the flag
    {"TALVO_FIN.CLIENTE", "codigo_cliente, razao_social, contribuinte_icms", "1, 'CONTRIBUINTE', 1"},
    {"TALVO_FIN.CLIENTE", "codigo_cliente, razao_social, contribuinte_icms", "2, 'CONSUMIDOR FINAL', 0"},
    {"TALVO_FIN.CLIENTE", "codigo_cliente, razao_social, contribuinte_icms", "3, 'SEM INDICACAO', NULL"},
    {"TALVO_MAT.ITEM_NOTA_EXPORTACAO",
     "id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_saida, codigo_material, quantidade_exportada",
     "1, 1, 301, 900, 4"},
    {"TALVO_MAT.ITEM_NOTA_EXPORTACAO",
     "id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_saida, codigo_material, quantidade_exportada",
     "2, 1, 301, 900, 3"},
    {"TALVO_MAT.ITEM_NOTA_EXPORTACAO",
     "id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_saida, codigo_material, quantidade_exportada",
     "3, 3, 301, 901, 1"},
    // ledger accounts and vehicles
    {"TALVO_FIS.CONTA_CONTABIL", "conta, codigo_empresa, conta_pai, codigo_conta_contabil, codigo_conta_pai",
     "10, 1, NULL, 10, NULL"},
    {"TALVO_FIS.CONTA_CONTABIL", "conta, codigo_empresa, conta_pai, codigo_conta_contabil, codigo_conta_pai",
     "11, 1, 10, 11, 10"},
    {"TALVO_FIS.CONTA_CONTABIL", "conta, codigo_empresa, conta_pai, codigo_conta_contabil, codigo_conta_pai",
     "20, 2, NULL, 20, 10"},
    {"TALVO_FRO.EQUIPAMENTO", "codigo_equipamento, descricao", "7, 'CAMINHAO TRUCK'"},
    {"TALVO_FRO.EQUIPAMENTO", "codigo_equipamento, descricao", "8, NULL"},
    // billing dates: company 1 open on the 9th and the 10th (the 11th not yet opened, the
    // 12th closed); company 2 has none open
    {"TALVO_FIS.CONTROLE_DATA_FATURAMENTO", "data_faturamento, codigo_empresa, situacao", "DATE '2026-03-09', 1, 'A'"},
    {"TALVO_FIS.CONTROLE_DATA_FATURAMENTO", "data_faturamento, codigo_empresa, situacao", "DATE '2026-03-10', 1, 'A'"},
    {"TALVO_FIS.CONTROLE_DATA_FATURAMENTO", "data_faturamento, codigo_empresa, situacao", "DATE '2026-03-11', 1, 'P'"},
    {"TALVO_FIS.CONTROLE_DATA_FATURAMENTO", "data_faturamento, codigo_empresa, situacao", "DATE '2026-03-12', 1, 'F'"},
    {"TALVO_FIS.CONTROLE_DATA_FATURAMENTO", "data_faturamento, codigo_empresa, situacao", "DATE '2026-03-13', 2, NULL"},
    {"TALVO_FIS.CONTROLE_DATA_FATURAMENTO", "data_faturamento, codigo_empresa, situacao", "DATE '2026-03-14', 2, 'F'"},
    // kinds of payable occurrence: one listing the session's user (written in lower
    // case), one listing another user only, one listing nobody
    {"TALVO_FIN.OCORRENCIA_PAGAR", "id_ocorrencia_pagar, descricao", "1, 'PRORROGACAO'"},
    {"TALVO_FIN.OCORRENCIA_PAGAR", "id_ocorrencia_pagar, descricao", "2, 'PROTESTO'"},
    {"TALVO_FIN.OCORRENCIA_PAGAR", "id_ocorrencia_pagar, descricao", "3, 'OBSERVACAO'"},
    {"TALVO_FIN.OCORRENCIA_PAGAR_USUARIO", "id_ocorrencia_pagar, username", "1, 'vendas'"},
    {"TALVO_FIN.OCORRENCIA_PAGAR_USUARIO", "id_ocorrencia_pagar, username", "1, 'OUTRO'"},
    {"TALVO_FIN.OCORRENCIA_PAGAR_USUARIO", "id_ocorrencia_pagar, username", "2, 'OUTRO'"},
    // coupons: authorised and paid at once, cancelled and partly on store credit, without
    // receipts, without status or date and paid by a form the authority has no code for
    {"TALVO_PDV.CUPOM", "id_cupom, situacao, data_emissao", "1, 'A', TIMESTAMP '2026-03-09 10:15:00'"},
    {"TALVO_PDV.CUPOM", "id_cupom, situacao, data_emissao", "2, 'c', DATE '2026-03-10'"},
    {"TALVO_PDV.CUPOM", "id_cupom, situacao, data_emissao", "3, 'X', TIMESTAMP '2026-03-10 23:59:59'"},
    {"TALVO_PDV.CUPOM", "id_cupom, situacao, data_emissao", "4, NULL, NULL"},
    {"TALVO_PDV.FORMA_PAGAMENTO", "id_forma_pagamento, descricao, codigo_forma_pgto_sefaz", "1, 'DINHEIRO', '01'"},
    {"TALVO_PDV.FORMA_PAGAMENTO", "id_forma_pagamento, descricao, codigo_forma_pgto_sefaz", "2, 'CREDIARIO', '05'"},
    {"TALVO_PDV.FORMA_PAGAMENTO", "id_forma_pagamento, descricao, codigo_forma_pgto_sefaz", "3, 'VALE', NULL"},
    {"TALVO_PDV.CUPOM_RECEBIMENTO", "id_cupom_recebimento, id_cupom, id_forma_pagamento, valor", "1, 1, 1, 10"},
    {"TALVO_PDV.CUPOM_RECEBIMENTO", "id_cupom_recebimento, id_cupom, id_forma_pagamento, valor", "2, 2, 1, 1"},
    {"TALVO_PDV.CUPOM_RECEBIMENTO", "id_cupom_recebimento, id_cupom, id_forma_pagamento, valor", "3, 2, 2, -1"},
    {"TALVO_PDV.CUPOM_RECEBIMENTO", "id_cupom_recebimento, id_cupom, id_forma_pagamento, valor", "4, 4, 3, 2.5"},
    // a technical note in force for every company, sooner for company 1, at another
    // version and in homologation
    {"TALVO_PDV.NOTA_TECNICA_VIGENCIA", "codigo_nota_tecnica, versao, modelo_documento, ambiente, codigo_empresa, data_vigencia",
     "'2020.006', 1.1, '65', 'P', NULL, DATE '2026-04-01'"},
    {"TALVO_PDV.NOTA_TECNICA_VIGENCIA", "codigo_nota_tecnica, versao, modelo_documento, ambiente, codigo_empresa, data_vigencia",
     "'2020.006', 1.1, '65', 'P', 1, DATE '2026-02-01'"},
    {"TALVO_PDV.NOTA_TECNICA_VIGENCIA", "codigo_nota_tecnica, versao, modelo_documento, ambiente, codigo_empresa, data_vigencia",
     "'2020.006', 1.2, '65', 'P', NULL, DATE '2026-05-01'"},
    {"TALVO_PDV.NOTA_TECNICA_VIGENCIA", "codigo_nota_tecnica, versao, modelo_documento, ambiente, codigo_empresa, data_vigencia",
     "'2020.006', 1.1, '65', 'H', 2, DATE '2025-06-01'"},
};

// The same tables on PostgreSQL, in the types the shared server gives the schema's
// columns (only the columns the routines read and the fixture fills).
const char* const kPgTables[] = {
    "CREATE TABLE \"TALVO_VEN.ENTIDADE\" (\"ID_ENTIDADE\" numeric(10) PRIMARY KEY, \"NOME\" varchar(100), \"CPF_CNPJ\" varchar(18))",
    "CREATE TABLE \"TALVO_NFE.NOTA_FISCAL\" (\"ID_NOTA_FISCAL\" numeric(12) PRIMARY KEY, \"CODIGO_EMPRESA\" numeric(4), "
    "\"CHAVE_ACESSO\" varchar(44), \"VALOR_TOTAL\" numeric(15,2), \"DATA_EMISSAO\" timestamp(0), \"ID_ENTIDADE_DEST\" numeric(10))",
    "CREATE TABLE \"TALVO_NFE.ITEM_NOTA\" (\"ID_ITEM_NOTA\" numeric(12) PRIMARY KEY, \"ID_NOTA_FISCAL\" numeric(12), "
    "\"VALOR_ICMS\" numeric(15,2), \"VALOR_ICMS_ST\" numeric(15,2))",
    "CREATE TABLE \"TALVO_FIS.EMPRESA\" (\"CODIGO_EMPRESA\" numeric(4) PRIMARY KEY, \"RAZAO_SOCIAL\" varchar(60), "
    "\"CNPJ\" varchar(18), \"CGC\" varchar(18), \"UF\" varchar(2))",
    "CREATE TABLE \"TALVO.USUARIO_EMPRESA\" (\"USERNAME\" varchar(30), \"CODIGO_EMPRESA\" numeric(4))",
    "CREATE TABLE \"TALVO_MAT.ESTADO\" (\"UF\" varchar(2) PRIMARY KEY, \"CODIGO_IBGE\" numeric(2))",
    "CREATE TABLE \"TALVO.CONFIG_TALVO\" (\"MOEDA_NACIONAL\" numeric(4), \"CALCULO_MORA\" varchar(20), "
    "\"CALCULO_MULTA\" varchar(20))",
    "CREATE TABLE \"TALVO_FIN.INDICE\" (\"CODIGO_INDICE\" numeric(4), \"DESCRICAO\" varchar(40))",
    "CREATE TABLE \"TALVO_FIN.TITULO_PAGAR\" (\"SEQUENCIAL_TITULO_PAGAR\" numeric(12) PRIMARY KEY, "
    "\"CODIGO_EMPRESA\" numeric(4), \"VALOR\" numeric(15,2), \"ABATIMENTO\" numeric(15,2), \"DESPESAS\" numeric(15,2), "
    "\"MULTA\" numeric(7,4), \"MORA_DIARIA\" numeric(7,4), \"DATA_VENCIMENTO\" timestamp(0), \"DATA_BAIXA\" timestamp(0), "
    "\"DATA_DESCONTO\" timestamp(0), \"TIPO_DESCONTO\" varchar(1), \"DESCONTO\" numeric(15,2))",
    "CREATE TABLE \"TALVO_FIN.PAGAMENTO_TITULO\" (\"ID_PAGAMENTO_TITULO\" numeric(12), \"SEQUENCIAL_TITULO_PAGAR\" numeric(12), "
    "\"DATA_PAGAMENTO\" timestamp(0), \"VALOR\" numeric(15,2), \"VALOR_MOEDA\" numeric(15,2))",
    "CREATE TABLE \"TALVO_FIN.TITULO_RECEBER\" (\"SEQUENCIAL_TITULO_RECEBER\" numeric(12) PRIMARY KEY, "
    "\"CODIGO_EMPRESA\" numeric(4), \"VALOR\" numeric(15,2), \"ABATIMENTO\" numeric(15,2), \"MULTA\" numeric(7,4), "
    "\"MORA_DIARIA\" numeric(7,4), \"DATA_VENCIMENTO\" timestamp(0), \"VALOR_LUCRO_PERDA\" numeric(15,2), "
    "\"CODIGO_INDICE_LUCRO_PERDA\" numeric(4))",
    "CREATE TABLE \"TALVO_FIN.TIPO_BAIXA\" (\"CODIGO_TIPO_BAIXA\" numeric(4), \"TIPO\" varchar(1))",
    "CREATE TABLE \"TALVO_FIN.RECEBIMENTO_TITULO\" (\"SEQUENCIAL_RECEBIMENTO_TITULO\" numeric(12), "
    "\"SEQUENCIAL_TITULO_RECEBER\" numeric(12), \"DATA\" timestamp(0), \"VALOR\" numeric(15,2), \"CODIGO_TIPO_BAIXA\" numeric(4), "
    "\"CANCELADO\" numeric(1), \"VALOR_BRUTO\" numeric(12,2))",
    "CREATE TABLE \"TALVO_FIN.RECEBIMENTO_FATURA\" (\"SEQUENCIAL_RECEBIMENTO_FATURA\" numeric(12), "
    "\"SEQUENCIAL_TITULO_RECEBER\" numeric(12), \"DATA\" timestamp(0), \"VALOR_RECEBIDO\" numeric(15,2), "
    "\"VALOR_BRUTO\" numeric(12,2), \"CODIGO_TIPO_BAIXA\" numeric(4))",
    "CREATE TABLE \"TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE\" (\"ID_RECEBIMENTO_TITULO_CHEQUE\" numeric(12), "
    "\"SEQUENCIAL_TITULO_RECEBER\" numeric(12), \"DATA\" timestamp(0), \"VALOR_LIQUIDO\" numeric(15,2), "
    "\"VALOR_BRUTO\" numeric(12,2), \"CODIGO_TIPO_BAIXA\" numeric(4))",
    "CREATE TABLE \"TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" (\"ID_RELACIONAMENTO_TITULO_RECEB\" numeric(12), "
    "\"SEQUENCIAL_TITULO_RECEBER\" numeric(12), \"SEQUENCIAL_NOTA_SAIDA\" numeric(12), \"SEQUENCIAL_PEDIDO\" numeric(12))",
    "CREATE TABLE \"TALVO_FIN.COTACAO_INDICE\" (\"CODIGO_INDICE\" numeric(4), \"DATA\" timestamp(0), \"VALOR\" numeric(15,6))",
    "CREATE TABLE \"TALVO_FIN.VALOR_INDICE\" (\"CODIGO_INDICE\" numeric(4), \"DATA\" timestamp(0), \"VALOR\" numeric(15,6))",
    "CREATE TABLE \"TALVO_MAT.NOTA_SAIDA\" (\"SEQUENCIAL_NOTA_SAIDA\" numeric(12) PRIMARY KEY, \"CODIGO_EMPRESA\" numeric(4), "
    "\"NOTA_SAIDA\" numeric(10), \"SERIE\" varchar(3), \"ESPECIE\" varchar(5), \"DATA_EMISSAO\" timestamp(0), "
    "\"CHAVE_ACESSO_NFE\" varchar(44), \"SEQUENCIAL_CATEGORIA_PEDIDO\" numeric(10))",
    "CREATE TABLE \"TALVO_MAT.NOTA_ENTRADA\" (\"SEQUENCIAL_NOTA_ENTRADA\" numeric(12) PRIMARY KEY, "
    "\"CODIGO_EMPRESA\" numeric(4), \"NOTA_ENTRADA\" numeric(10), \"SERIE\" varchar(3), \"DATA_EMISSAO\" timestamp(0), "
    "\"ORIGEM\" varchar(2))",
    "CREATE TABLE \"TALVO_VEN.CATEGORIA_PEDIDO\" (\"SEQUENCIAL_CATEGORIA_PEDIDO\" numeric(10), "
    "\"NOTA_SERVICO_ELETRONICA\" numeric(1), \"NFE_PRODUTOR_RURAL\" numeric(1))",
    "CREATE TABLE \"TALVO_VEN.PARAMETROS\" (\"CODIGO_EMPRESA\" numeric(4), \"SERIE\" varchar(3), \"SERIE_NFSE\" varchar(3), "
    "\"SERIE_NFE_SAI_PRODUTOR_RURAL\" varchar(3))",
    "CREATE TABLE \"TALVO_MAT.NATUREZA_OPERACAO\" (\"CODIGO_NATUREZA_OPERACAO\" numeric(6,1), \"NOME\" varchar(200))",
    "CREATE TABLE \"TALVO_FIS.TRIBUTACAO_SAIDA\" (\"SEQUENCIAL_TRIBUTACAO_SAIDA\" numeric(12), "
    "\"SEQUENCIAL_NOTA_SAIDA\" numeric(12), \"CODIGO_TIPO_IMPOSTO\" numeric(4), \"BASE_CALCULO\" numeric(15,2), "
    "\"IMPOSTO_DEBITADO\" numeric(15,2), \"CODIGO_NATUREZA_OPERACAO\" numeric(6,1))",
    "CREATE TABLE \"TALVO_VEN.ITEM_SAIDA_PRODUTO\" (\"ID_ITEM_SAIDA_PRODUTO\" numeric(12), "
    "\"SEQUENCIAL_NOTA_SAIDA\" numeric(12), \"SEQUENCIAL_PRODUTO\" numeric(10), \"BASE_CALCULO_ST\" numeric(15,2), "
    "\"VALOR_ICMS_ST\" numeric(15,2), \"CODIGO_NATUREZA_OPERACAO\" numeric(6,1))",
    "CREATE TABLE \"TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE\" (\"ID_ITEM_SAIDA_PRODUTO_LOTE\" numeric(12), "
    "\"ID_ITEM_SAIDA_PRODUTO\" numeric(12), \"LOTE\" varchar(30))",
    "CREATE TABLE \"TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE\" (\"ID_DEVOLUCAO_CLIENTE_ITEM_LOTE\" numeric(12), "
    "\"ID_DEVOLUCAO_CLIENTE_ITEM\" numeric(12), \"NUMERO_LOTE\" varchar(30))",
    "CREATE TABLE \"TALVO_MAT.TRIBUTACAO_ENTRADA\" (\"SEQUENCIAL_TRIBUTACAO_ENTRADA\" numeric(12), "
    "\"SEQUENCIAL_NOTA_ENTRADA\" numeric(12), \"CODIGO_TIPO_IMPOSTO\" numeric(4), \"BASE_CALCULO\" numeric(15,2), "
    "\"IMPOSTO_CREDITADO\" numeric(15,2), \"CODIGO_NATUREZA_OPERACAO\" numeric(6,1))",
    "CREATE TABLE \"TALVO_MAT.ITEM_NOTA_SERVICO\" (\"SEQUENCIAL_ITEM_NOTA_SERVICO\" numeric(12), "
    "\"SEQUENCIAL_NOTA_SAIDA\" numeric(12), \"CONTADOR\" numeric(4), \"CODIGO_NATUREZA_OPERACAO\" numeric(6,1), "
    "\"CODIGO_PRODUTO\" varchar(20), \"QUANTIDADE\" numeric(15,4))",
    "CREATE TABLE \"TALVO_VEN.PRODUTO\" (\"SEQUENCIAL_PRODUTO\" numeric(10), \"CODIGO_PRODUTO\" varchar(20), "
    "\"CODIGO_MATERIAL\" numeric(10))",
    "CREATE TABLE \"TALVO_VEN.COMPOSICAO\" (\"SEQUENCIAL_PRODUTO\" numeric(10), \"SEQUENCIAL_PRODUTO_FILHO\" numeric(10))",
    "CREATE TABLE \"TALVO_FIN.CLIENTE\" (\"CODIGO_CLIENTE\" numeric(10), \"RAZAO_SOCIAL\" varchar(100), "
    "\"CONTRIBUINTE_ICMS\" numeric(1))",
    "CREATE TABLE \"TALVO_MAT.ITEM_NOTA_EXPORTACAO\" (\"ID_ITEM_NOTA_EXPORTACAO\" numeric(12), "
    "\"SEQUENCIAL_ITEM_NOTA_SERVICO\" numeric(12), \"SEQUENCIAL_NOTA_SAIDA\" numeric(12), \"CODIGO_MATERIAL\" numeric(10), "
    "\"QUANTIDADE_EXPORTADA\" numeric(15,4))",
    "CREATE TABLE \"TALVO_FIS.CONTA_CONTABIL\" (\"CONTA\" numeric(10), \"CODIGO_EMPRESA\" numeric(4), \"CONTA_PAI\" numeric(10), "
    "\"CODIGO_CONTA_CONTABIL\" numeric(10), \"CODIGO_CONTA_PAI\" numeric(10))",
    "CREATE TABLE \"TALVO_FRO.EQUIPAMENTO\" (\"CODIGO_EQUIPAMENTO\" numeric(10), \"DESCRICAO\" varchar(100))",
    "CREATE TABLE \"TALVO_FIS.CONTROLE_DATA_FATURAMENTO\" (\"DATA_FATURAMENTO\" timestamp(0), \"CODIGO_EMPRESA\" numeric(4), "
    "\"SITUACAO\" varchar(1))",
    "CREATE TABLE \"TALVO_FIN.OCORRENCIA_PAGAR\" (\"ID_OCORRENCIA_PAGAR\" numeric(10) PRIMARY KEY, \"DESCRICAO\" varchar(100))",
    "CREATE TABLE \"TALVO_FIN.OCORRENCIA_PAGAR_USUARIO\" (\"ID_OCORRENCIA_PAGAR\" numeric(10), \"USERNAME\" varchar(30))",
    "CREATE TABLE \"TALVO_PDV.CUPOM\" (\"ID_CUPOM\" numeric(12) PRIMARY KEY, \"SITUACAO\" varchar(1), "
    "\"DATA_EMISSAO\" timestamp(0))",
    "CREATE TABLE \"TALVO_PDV.FORMA_PAGAMENTO\" (\"ID_FORMA_PAGAMENTO\" numeric(10) PRIMARY KEY, \"DESCRICAO\" varchar(60), "
    "\"CODIGO_FORMA_PGTO_SEFAZ\" varchar(2))",
    "CREATE TABLE \"TALVO_PDV.CUPOM_RECEBIMENTO\" (\"ID_CUPOM_RECEBIMENTO\" numeric(12) PRIMARY KEY, \"ID_CUPOM\" numeric(12), "
    "\"ID_FORMA_PAGAMENTO\" numeric(10), \"VALOR\" numeric(15,2))",
    "CREATE TABLE \"TALVO_PDV.NOTA_TECNICA_VIGENCIA\" (\"CODIGO_NOTA_TECNICA\" varchar(10), \"VERSAO\" numeric(6,2), "
    "\"MODELO_DOCUMENTO\" varchar(2), \"AMBIENTE\" varchar(1), \"CODIGO_EMPRESA\" numeric(4), \"DATA_VIGENCIA\" timestamp(0))",
};

// The session's user on both targets. The fixture gives it companies 1 and 3 in
// TALVO.USUARIO_EMPRESA and lists it, in lower case, for occurrence kind 1; the permission tests
// rest on those rows.
const char* const kUser = "VENDAS";
// The moment both sessions take for now. It falls between fixture dates on purpose of the
// arithmetic: title 11 has a receipt on the 9th, which counts today, and one on the 11th, which
// doesn't, giving 400 received and not 470. The text must keep the yyyy-MM-dd HH:mm:ss pattern
// that QDateTime::fromString is given, or the fixed moment becomes invalid.
const char* const kNow = "2026-03-10 09:30:00";

// {TABLE} -> the table, [ROUTINE] -> the routine, as each target names them; on the
// shared server every other name is stored in upper case and written quoted.
std::string render(const std::string& text, bool pg)
{
    // The words that stay unquoted on PostgreSQL. Any other bare word is taken for an identifier,
    // so a fixture row or statement that uses a new keyword or function, LIKE or MAX for instance,
    // needs it added here; otherwise it reaches the server as the column "LIKE". A column that
    // shares its name with a listed word would stay unquoted and be folded to lower case by the
    // server.
    static const std::set<std::string> kWords = {"SELECT", "FROM", "WHERE", "ORDER", "BY", "AND", "OR", "IN",
                                                  "IS", "NOT", "NULL", "DESC", "ASC", "COALESCE", "DATE", "UNION", "ALL", "CASE", "WHEN", "THEN", "END",
                                                  "TIMESTAMP", "CHR", "INSERT", "INTO", "VALUES", "DUAL", "SUM", "GROUP"};
    std::string out;
    // A single pass from left to right. Each branch that takes more than one character moves i to
    // the last one it used, and the loop's own increment steps past it. Braces, brackets and
    // quotes must therefore be closed in the text.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            const std::size_t end = text.find(c == '{' ? '}' : ']', i);
            const std::string name = text.substr(i + 1, end - i - 1);
            // On the embedded target only the marks are dropped. On PostgreSQL {TALVO_FIN.INDICE}
            // becomes "TALVO_FIN.INDICE", one identifier with a dot inside, and [TALVO.POS]
            // becomes talvo_pkg."TALVO.POS", so routines live in the schema talvo_pkg while tables
            // are found through the search path.
            out += !pg ? name : c == '{' ? "\"" + name + "\"" : "talvo_pkg.\"" + name + "\"";
            i = end;
        } else if (c == '\'') {
            // A quoted text is copied whole, so words inside it such as 'VENDA MERCADORIA' are
            // neither raised to upper case nor quoted. A doubled quote inside a text also comes
            // through, since it reads as two texts side by side and both are copied.
            const std::size_t end = text.find('\'', i + 1);
            out += text.substr(i, end - i + 1);
            i = end;
        } else if (pg && (std::isalpha(static_cast<unsigned char>(c)) || c == '_')) {
            // Takes the whole word, digits and underscores included, but stops at a dot.
            // E.CODIGO_EMPRESA is thus two words with the dot copied between them, and comes out
            // as "E"."CODIGO_EMPRESA".
            std::size_t end = i;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            std::string word = text.substr(i, end - i);
            for (char& w : word)
                w = char(std::toupper(static_cast<unsigned char>(w)));
            // The word is compared and written in upper case, so lower-case text in the fixture
            // and upper-case text in the statements give the same identifiers. Aliases are quoted
            // in the same way wherever they occur, which keeps T and its later uses equal.
            out += kWords.count(word) ? word : "\"" + word + "\"";
            // end is one past the word; stepping back by one lets the loop's increment land on the
            // character after it, which would otherwise be lost.
            i = end - 1;
        } else {
            out += c;
        }
    }
    return out;
}

// Numbers compared by value: "730.30" and "730.3" are one answer.
QString canonical(QString v)
{
    // The pattern asks for digits on both sides of a point, so whole numbers and codes keep their
    // zeros: 1000 stays 1000, and 12345678000110 is left alone. Texts of that shape are trimmed as
    // well, which is why statements that check trailing zeros put a '#' in front.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    if (decimal.match(v).hasMatch()) {
        // Takes the zeros off first and then a point left bare: 1500.50 becomes 1500.5, and
        // 1000.00 becomes 1000. by the loop and 1000 by the test below. The point stops the loop,
        // so zeros of the whole part are never reached.
        while (v.endsWith(u'0'))
            v.chop(1);
        if (v.endsWith(u'.'))
            v.chop(1);
    }
    return v;
}

// Writes an embedded value the way Pg::run writes a server value, so that both can be compared
// with one expected text. A change to the null word, the date pattern or the number form here has
// to be made in Pg::run as well.
QString shown(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    // A date is written out with its time, as PostgreSQL prints a timestamp(0) in its ISO style. A
    // plain day therefore reads 2026-03-10 00:00:00 on both sides.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return canonical(v.toString());
}

// ---- PostgreSQL over raw libpq

struct PgResult {
    // Empty both for a statement that returned no rows and for one that failed. Callers that care
    // about the difference look at error; the catalog lookups further down use the emptiness
    // itself as their answer.
    std::string rows;   // columns joined by '|', rows by ';'
    std::string error;  // the server's primary message, when it failed
};

// Owns one libpq connection for its lifetime. The raw connection bypasses the product's own
// translation, so the server forms are tested with SQL that render has prepared and nothing has
// rewritten since.
class Pg {
public:
    // PQconnectdb reports a refused connection through the status of the object it returns, not by
    // an exception. Construction thus succeeds even without a server, and the owner must ask ok()
    // before using it.
    explicit Pg(const std::string& connection) : conn_(PQconnectdb(connection.c_str()))
    {
        // Notices would otherwise be printed to the standard error stream by libpq. Dropping them
        // keeps the test output readable; errors don't pass this way and still reach PgResult.
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    }
    ~Pg() { PQfinish(conn_); }
    // Copying is ruled out because two objects holding the same PGconn would both call PQfinish on
    // it.
    Pg(const Pg&) = delete;
    Pg& operator=(const Pg&) = delete;

    bool ok() const { return PQstatus(conn_) == CONNECTION_OK; }
    std::string problem() const { return PQerrorMessage(conn_); }

    // Sends the text through the simple query protocol, which accepts several statements in one
    // string. That is how a whole script of routine forms is installed with one call; libpq then
    // hands back the result of the last statement, or the error that stopped the string. Failure
    // is returned in the result, never thrown.
    PgResult run(const std::string& sql)
    {
        PGresult* r = PQexec(conn_, sql.c_str());
        PgResult out;
        const ExecStatusType st = PQresultStatus(r);
        // Two statuses count as success: statements without a result set, such as CREATE or
        // INSERT, and queries, which may have zero rows.
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            // The primary message comes without the severity word that PQerrorMessage puts in
            // front, so it can be compared directly with the text of the embedded target's
            // exception. A failure the server didn't report, such as a lost connection, has no
            // such field, and the connection's own message is used.
            const char* m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            out.error = m ? m : PQerrorMessage(conn_);
        } else {
            QStringList rows;
            for (int i = 0; i < PQntuples(r); ++i) {
                QStringList cols;
                // PQgetvalue returns an empty text for a null, so the null flag has to be asked
                // first to tell the two apart. Values are read as UTF-8, which the accented
                // answers like "Em Emissão" depend on.
                for (int j = 0; j < PQnfields(r); ++j)
                    cols << (PQgetisnull(r, i, j) ? QStringLiteral("NULL")
                                                  : canonical(QString::fromUtf8(PQgetvalue(r, i, j))));
                rows << cols.join(u'|');
            }
            out.rows = rows.join(u';').toStdString();
        }
        // Frees the result only after the values have been copied into out, because the pointers
        // PQgetvalue gives belong to the result.
        PQclear(r);
        return out;
    }

private:
    PGconn* conn_;
};

// ---- the embedded target

struct EmbeddedResult {
    // Same notation as PgResult: columns joined by a bar, rows by a semicolon, NULL for null. One
    // expected text can then be held against either target.
    std::string rows;
    std::string error;
};

// Both databases are built once for the suite and shared by its tests through static members. A
// test that changes the session or the rows changes them for the tests after it, so it must put
// back what it touched, as the test with the user TALVO does. The PostgreSQL side is optional:
// tests ask server() for it, run their embedded part regardless, and report the skip last.
class ServerForms : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The C++ forms come from the registry filled here, so this precedes any statement that
        // calls a routine on the embedded target.
        talvo::database::registerPackages();
        path_ = talvo::test::tempDir() + "/server_forms.db";
        // A database left by an earlier run would already hold the fixture's rows, and the inserts
        // below would then add them a second time or collide with them.
        QFile::remove(QString::fromStdString(path_));
        talvo::oracle::Options o;
        o.path = path_;
        // The static pointer takes over ownership from the unique_ptr; TearDownTestSuite deletes
        // it.
        embedded_ = Connection::open(o).release();
        talvo::database::applySchema(*embedded_);
        // The schema must be in place before this loop. Nothing is caught here, so a row the
        // embedded target refuses ends the suite's set-up with an exception instead of leaving a
        // partial fixture that tests would run on.
        for (const Row& r : kRows)
            embedded_->execute(std::string("INSERT INTO ") + r.table + " (" + r.columns + ") VALUES (" + r.values + ")");
        // User and moment are the two pieces of session state the answers depend on. The
        // PostgreSQL session gets the same two values through set_config at the end of this
        // method; if they differed, permissions and balances of today would no longer agree.
        embedded_->session().user = QString::fromLatin1(kUser);
        embedded_->session().fixedNow = QDateTime::fromString(QString::fromLatin1(kNow), QStringLiteral("yyyy-MM-dd HH:mm:ss"));

        // The embedded side is complete by this point. Leaving early only leaves pg_ null with the
        // reason kept in pgProblem_, so the C++ forms are still tested on a machine without a
        // server.
        if (!talvo::test::pgTestAvailable()) {
            pgProblem_ = talvo::test::pgTestUnavailableReason();
            return;
        }
        // Getting a test database can throw, and the exception is turned into a reason as well.
        // Only server() decides later whether the missing server is a failure or a skip.
        try {
            pg_ = new Pg(talvo::test::pgTestDatabase());
        } catch (const std::exception& e) {
            pgProblem_ = e.what();
            return;
        }
        // A refused connection leaves pg_ set but unusable. server() therefore tests ok() as well
        // as the pointer, and the object is still deleted at tear-down.
        if (!pg_->ok()) {
            pgProblem_ = pg_->problem();
            return;
        }
        // The order matters: tables first, then rows, then the routines that read them. Each step
        // appends its error to one string, which stays empty when everything worked; server()
        // checks that string so that a broken installation shows up under its own message and not
        // just as wrong answers.
        for (const char* t : kPgTables)
            setUpError_ += pg_->run(t).error;
        // The table name is wrapped in braces and the whole INSERT goes through render, so the
        // fixture text written for the embedded target serves here too: nome becomes "NOME", while
        // 'MERCADO' is left as it is.
        for (const Row& r : kRows)
            setUpError_ += pg_->run(render(std::string("INSERT INTO {") + r.table + "} (" + r.columns + ") VALUES ("
                                           + r.values + ")",
                                       true))
                               .error;
        setUpError_ += pg_->run(talvo::database::serverRoutineForms()).error;
        // The last argument false makes both settings last for the session rather than for the
        // current transaction. With true they would be gone when this statement's own transaction
        // ends, before the first test runs.
        setUpError_ += pg_->run(std::string("SELECT set_config('talvo.user', '") + kUser
                                + "', false), set_config('talvo.fixed_now', '" + kNow + "', false)")
                           .error;
    }

    static void TearDownTestSuite()
    {
        // Deleting is harmless when no server was available, since pg_ is then null. The pointers
        // are cleared because they are static and outlive the suite's tests.
        delete pg_;
        pg_ = nullptr;
        delete embedded_;
        embedded_ = nullptr;
    }

    // The PostgreSQL side, or null when it cannot run: a failure when a test server is
    // required (CI), else the test is marked skipped once its embedded side has run.
    static Pg* server()
    {
        // The check for set-up errors doesn't stop the test: the connection is returned anyway and
        // the calls still run, so the log shows both the set-up failure and the answers it
        // spoiled.
        if (pg_ && pg_->ok()) {
            EXPECT_EQ(setUpError_, "") << "the fixture or the server forms did not install";
            return pg_;
        }
        if (talvo::test::pgTestRequired())
            ADD_FAILURE() << "PostgreSQL test server: " << pgProblem_;
        return nullptr;
    }

    // GTEST_SKIP returns from the function it stands in, here this helper and not the test.
    // Callers therefore make it their last statement or return themselves right after it, and
    // expectations on the embedded side have to come before it.
    static void skippedWithoutServer(const Pg* pg)
    {
        if (!pg)
            GTEST_SKIP() << "PostgreSQL test server: " << pgProblem_;
    }

    // Static, so that its address can be handed to expectSameAnswers, which is no member of the
    // fixture. It runs on the suite's embedded connection and thus sees whatever user the session
    // has at that moment.
    static EmbeddedResult embedded(const std::string& sql)
    {
        EmbeddedResult out;
        try {
            auto st = embedded_->prepare(sql);
            QStringList rows;
            while (st->step()) {
                QStringList cols;
                // Reads columns from 0, whereas binds on the same statements are numbered from 1.
                for (int i = 0; i < st->columnCount(); ++i)
                    cols << shown(st->value(i));
                rows << cols.join(u'|');
            }
            // Assigned only after the last row, so a statement that fails half-way leaves rows
            // empty and error filled, never a partial answer. Exceptions other than OracleError
            // aren't turned into a result and fail the test directly.
            out.rows = rows.join(u';').toStdString();
        } catch (const talvo::oracle::OracleError& e) {
            out.error = e.what();
        }
        return out;
    }

    static inline std::string path_;
    static inline Connection* embedded_ = nullptr;
    static inline Pg* pg_ = nullptr;
    static inline std::string pgProblem_;
    // The errors of the PostgreSQL set-up run together without separators. Only its emptiness is
    // tested; the text is there to be read in a failure message.
    static inline std::string setUpError_;
};

// A call is kept as text rather than as name and arguments, because the helpers below take it
// apart again to find the routine's set forms. It must start with the bracket and end with the
// closing parenthesis of the argument list.
struct Case {
    const char* call;      // one routine call, [ROUTINE](arguments)
    // Written in the notation of shown and canonical: 730.3 and not 730.30, dates with their time,
    // and the word NULL for a null. A null and a text reading NULL can't be told apart here.
    const char* expected;  // the answer, NULL for null
};

// A call's written arguments, split at their top-level commas.
std::vector<std::string> callArguments(const std::string& call)
{
    // Looks for the parenthesis after the closing bracket, so nothing in the routine's name can be
    // mistaken for the start of the arguments.
    const std::size_t open = call.find('(', call.find(']'));
    std::vector<std::string> out(1);
    int depth = 0;
    // Runs up to but not including the last character, which is the call's own closing
    // parenthesis. For (2, DATE '2026-03-10') the result is the two texts 2 and DATE '2026-03-10':
    // the space after the comma is dropped because the new argument is still empty, the one inside
    // the date is kept.
    for (std::size_t i = open + 1; i + 1 < call.size(); ++i) {
        const char c = call[i];
        // Quoted texts are taken over whole, so a parenthesis or comma inside one, as in '(67)
        // 3321-0000', neither changes the depth nor splits the argument.
        if (c == '\'') {
            const std::size_t end = call.find('\'', i + 1);
            out.back() += call.substr(i, end - i + 1);
            i = end;
            continue;
        }
        // Depth follows nested parentheses, so a comma inside an inner call wouldn't end the
        // argument. In CHR(9) || '123 ' || CHR(10), 'MS', 'J' the count is back at 0 by each
        // comma, which gives three arguments.
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && depth == 0)
            out.emplace_back();
        else if (!(c == ' ' && out.back().empty()))
            out.back() += c;
    }
    // The list starts with one empty argument, so a call with nothing between its parentheses has
    // to be reduced to none here; otherwise it would count as having one.
    if (out.size() == 1 && out[0].empty())
        out.clear();
    return out;
}

// The routine's form as a set of one row, as statements read it: "" when it has none.
std::string rowsForm(Pg& pg, const std::string& call)
{
    // The text from position 1 to the bracket is the routine's name, for example
    // TALVO_FIN.VALOR_INDICE; its set form is looked up under the same name with #rows added.
    const std::size_t close = call.find(']');
    const std::string name = call.substr(1, close - 1);
    // Asks the server's own catalog whether a set-returning function of that name takes as many
    // arguments as the call has. The count matters because routines such as VALOR_ABERTO are
    // called both with and without a day.
    if (pg.run("SELECT 1 FROM pg_proc WHERE proname = '" + name + "#rows' AND proretset AND pronargs = "
               + std::to_string(callArguments(call).size()))
            .rows.empty())
        return {};
    // The set is read inside a scalar subquery: no row at all reads as null, and more than one row
    // makes the server report an error. Both would show against the expected answer, so the form
    // is held to giving one value.
    return "SELECT (SELECT v FROM talvo_pkg.\"" + name + "#rows\"" + render(call.substr(close + 1), true) + " v)";
}

// The routine's set over every key, as a statement joins it, read at the call's key: ""
// when it has none for that many arguments, or when it answers for the keys of a table
// and the call's key is not stored there.
std::string setForm(Pg& pg, const std::string& call)
{
    const std::string name = call.substr(1, call.find(']') - 1);
    const std::vector<std::string> args = callArguments(call);
    if (args.empty())
        return {};
    // The number in the name counts the call's arguments with the key among them.
    // VALOR_CANCELADO(11) looks for a function ending in #set1, although that function itself may
    // take no argument at all.
    const std::string set = name + "#set" + std::to_string(args.size());
    // proargnames lists the input names first and the result columns after them, so the entry
    // behind pronargs is the name of the set's first column, the key. That name says what the set
    // covers: K$ for keys of any kind, or TABLE.COLUMN when it answers for the keys stored in that
    // table.
    const PgResult f =
        pg.run("SELECT pronargs, proargnames[pronargs + 1] FROM pg_proc WHERE proname = '" + set + "' AND proretset");
    if (f.rows.empty())
        return {};
    const std::size_t bar = f.rows.find('|');
    // How many arguments the set function wants. The key isn't one of them, and arguments the
    // routine takes but the set has no use for are simply left out of the count.
    const std::size_t taken = std::stoul(f.rows.substr(0, bar));
    const std::string keys = f.rows.substr(bar + 1);
    // Passes on the arguments after the key, as many as the set takes. If a set for
    // VALOR_LIQUIDADO(11, DATE '2026-03-10', 1) takes one, it is given the day alone; the 11
    // becomes the condition on the key column and the final 1 is dropped.
    std::string taking;
    for (std::size_t a = 1; a <= taken && a < args.size(); ++a)
        taking += (a > 1 ? ", " : "") + render(args[a], true);
    const std::string key = render(args[0], true);
    // A name like TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER is split at its last dot,
    // since the table's own name contains one. A key missing from that table has no row in the set
    // and would read as null, whereas the routine may answer otherwise: VALOR_RECEBIDO_TODOS(99)
    // is 0. Such calls are left out of the comparison. A NULL key equals nothing and is left out
    // too.
    if (keys != "K$") {
        const std::size_t dot = keys.rfind('.');
        if (pg.run("SELECT 1 FROM \"" + keys.substr(0, dot) + "\" WHERE \"" + keys.substr(dot + 1) + "\" = " + key)
                .rows.empty())
            return {};
    }
    // V$ is the column with the answer. The subquery turns a key without a row into null, which
    // for the K$ sets is itself an answer to compare: an index without any value gives NULL both
    // ways.
    return "SELECT (SELECT s.\"V$\" FROM talvo_pkg.\"" + set + "\"(" + taking + ") s WHERE s.\"" + keys + "\" = " + key
        + ")";
}

// Each call on both targets: the C++ form and the server form answer the same, and so
// do the server's set forms where there are.
void expectSameAnswers(const Case* cases, std::size_t n, Pg* pg,
                       EmbeddedResult (*embedded)(const std::string&))
{
    // Uses expectations that don't stop the run, so one wrong answer doesn't hide those after it.
    // The call's text goes with each failure, since the line number would be the same for every
    // case.
    for (std::size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        const EmbeddedResult e = embedded("SELECT " + render(c.call, false) + " FROM DUAL");
        EXPECT_EQ(e.error, "") << c.call;
        EXPECT_EQ(e.rows, c.expected) << "C++ form: " << c.call;
        // Without a server only the embedded half has been checked; the caller reports the skip
        // after the loop.
        if (pg) {
            const PgResult p = pg->run("SELECT " + render(c.call, true));
            EXPECT_EQ(p.error, "") << c.call;
            EXPECT_EQ(p.rows, c.expected) << "server form: " << c.call;
            // Routines without a set form pass here silently. A form that vanished would therefore
            // go unnoticed by this function, and the test of the title balances asks for the forms
            // it relies on by name.
            if (const std::string rows = rowsForm(*pg, c.call); !rows.empty()) {
                const PgResult r = pg->run(rows);
                EXPECT_EQ(r.error, "") << rows;
                EXPECT_EQ(r.rows, c.expected) << "set form: " << c.call;
            }
            if (const std::string set = setForm(*pg, c.call); !set.empty()) {
                const PgResult r = pg->run(set);
                EXPECT_EQ(r.error, "") << set;
                EXPECT_EQ(r.rows, c.expected) << "set over every key: " << c.call;
            }
        }
    }
}

// These calls depend on their arguments and, apart from the currency name and the few routines
// asked with a null or unmatched key, on no rows. The cases concentrate on blanks, nulls, lower
// case, odd lengths and accented text, where string functions of two databases tend to differ.
TEST_F(ServerForms, TextRoutinesAnswerAsTheirCppForms)
{
    // Some answers explain themselves only by counting. In 'Ação-1' the dash is character 5,
    // though two letters take two bytes each in UTF-8; in the text with U+1D11E it is 4, though
    // that sign takes two units in UTF-16. The CNPJ formatter fills 3 digits up to 11 and 12
    // digits up to 14, and leaves 15 alone. SO_ALFANUMERICO pads digits to the asked length
    // (345678000195 gets two zeros) but not a value with letters, so AB3450135 stays at 9.
    const Case cases[] = {
        {"[TALVO.SO_NUMERO]('12.345.678/0001-95')", "12345678000195"},
        {"[TALVO.SO_NUMERO]('abc')", "NULL"},
        {"[TALVO.SO_NUMERO]('')", "NULL"},
        {"[TALVO.SO_NUMERO](NULL)", "NULL"},
        {"[TALVO.SO_ALFANUMERICO]('12.abc.345/01de-35')", "12ABC34501DE35"},
        {"[TALVO.SO_ALFANUMERICO]('12.345.678/0001-95')", "12345678000195"},
        {"[TALVO.SO_ALFANUMERICO]('345.678/0001-95', 14)", "00345678000195"},
        {"[TALVO.SO_ALFANUMERICO]('ab.345/01-35', 14)", "AB3450135"},
        {"[TALVO.SO_ALFANUMERICO]('123.456.789-09', 11)", "12345678909"},
        {"[TALVO.SO_ALFANUMERICO]('./-', 14)", "NULL"},
        {"[TALVO.SO_ALFANUMERICO](NULL)", "NULL"},
        {"[TALVO.POS]('1234-2', '-')", "5"},
        {"[TALVO.POS]('12-3-4', '-')", "3"},
        {"[TALVO.POS]('1234', '-')", "0"},
        {"[TALVO.POS]('abc', 'B')", "0"},
        {"[TALVO.POS]('Ação-1', '-')", "5"},
        {"[TALVO.POS]('A\U0001D11E1-7', '-')", "4"},
        {"[TALVO.POS](NULL, '-')", "NULL"},
        {"[TALVO.POS]('1234', '')", "NULL"},
        {"[TALVO.FORMATA_CNPJ]('12345678000195')", "12.345.678/0001-95"},
        {"[TALVO.FORMATA_CNPJ](' 12.345.678/0001-95 ')", "12.345.678/0001-95"},
        {"[TALVO.FORMATA_CNPJ]('345678000195')", "00.345.678/0001-95"},
        {"[TALVO.FORMATA_CNPJ]('12345678909')", "123.456.789-09"},
        {"[TALVO.FORMATA_CNPJ]('123')", "000.000.001-23"},
        {"[TALVO.FORMATA_CNPJ]('ISENTO')", "ISENTO"},
        {"[TALVO.FORMATA_CNPJ]('123456789012345')", "123456789012345"},
        {"[TALVO.FORMATA_CNPJ]('   ')", "NULL"},
        {"[TALVO.FORMATA_CNPJ](NULL)", "NULL"},
        {"[TALVO.COMPLETAR_IE]('28.345.678-1', 'ms', 'J')", "283456781"},
        {"[TALVO.COMPLETAR_IE]('110.042.490', ' SP ', 'J')", "000110042490"},
        {"[TALVO.COMPLETAR_IE]('1234', 'MG', 'F')", "0000000001234"},
        {"[TALVO.COMPLETAR_IE]('12345678901234', 'RS', 'J')", "12345678901234"},
        {"[TALVO.COMPLETAR_IE]('isento', 'MS', 'J')", "ISENTO"},
        {"[TALVO.COMPLETAR_IE](NULL, 'MS', 'F')", "ISENTO"},
        {"[TALVO.COMPLETAR_IE]('s/n', 'MS', ' j ')", "NULL"},
        {"[TALVO.COMPLETAR_IE]('', 'MS', NULL)", "ISENTO"},
        {"[TALVO.COMPLETAR_IE](CHR(9) || '123 ' || CHR(10), 'MS', 'J')", "000000123"},
        {"[TALVO.EXTENSO_ESPANHOL](1221021.5, NULL)", "UN MILLÓN DOSCIENTOS VEINTIÚN MIL VEINTIUNO CON 50/100"},
        {"[TALVO.EXTENSO_ESPANHOL](2001100, 2)", "DOS MILLONES MIL CIEN DOLAR AMERICANO"},
        {"[TALVO.EXTENSO_ESPANHOL](-31.07, 9)", "TREINTA Y UNO CON 07/100"},
        {"[TALVO.EXTENSO_ESPANHOL](0, NULL)", "CERO"},
        {"[TALVO.EXTENSO_ESPANHOL](NULL, 2)", "NULL"},
        {"[TALVO.EXTENSO_INGLES](1234.56)", "ONE THOUSAND TWO HUNDRED THIRTY-FOUR DOLLARS AND FIFTY-SIX CENTS"},
        {"[TALVO.EXTENSO_INGLES](2001100015.2)",
         "TWO BILLION ONE MILLION ONE HUNDRED THOUSAND FIFTEEN DOLLARS AND TWENTY CENTS"},
        {"[TALVO.EXTENSO_INGLES](-1.01)", "ONE DOLLAR AND ONE CENT"},
        {"[TALVO.EXTENSO_INGLES](0.9)", "NINETY CENTS"},
        {"[TALVO.EXTENSO_INGLES](0)", "ZERO DOLLARS"},
        {"[TALVO.EXTENSO_INGLES](NULL)", "NULL"},
        {"[TALVO.RETIRA_ESPACOS_ENTER]('  Pagar ' || CHR(13) || CHR(10) || 'em dia' || CHR(9))", "Pagaremdia"},
        {"[TALVO.RETIRA_ESPACOS_ENTER](' ' || CHR(10) || ' ')", "NULL"},
        {"[TALVO.RETIRA_ESPACOS_ENTER](NULL)", "NULL"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO]('a', 'nf')", "Autorizada"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO]('E', 'NF')", "Encerrada"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO]('X', 'NF')", "NULL"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO](NULL, 'NF')", "NULL"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO](NULL, 'NS')", "Aberta"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO]('', 'NS')", "Aberta"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO]('G', 'NS')", "Em Emissão"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO]('R', NULL)", "Denegada"},
        {"[TALVO_NFE.DESCRICAO_SITUACAO]('Z', 'NS')", "NULL"},
        {"[TALVO_NFE.DESCRICAO_FORMA_EMISSAO]('4')", "EPEC"},
        {"[TALVO_NFE.DESCRICAO_FORMA_EMISSAO](7)", "SVC-RS"},
        {"[TALVO_NFE.DESCRICAO_FORMA_EMISSAO](6.9)", "SVC-AN"},
        {"[TALVO_NFE.DESCRICAO_FORMA_EMISSAO]('9')", "Contingência"},
        {"[TALVO_NFE.DESCRICAO_FORMA_EMISSAO]('A')", "Contingência"},
        {"[TALVO_NFE.DESCRICAO_FORMA_EMISSAO]('1.9')", "Normal"},
        {"[TALVO_NFE.DESCRICAO_FORMA_EMISSAO](NULL)", "Normal"},
        {"[TALVO_NFE.DESCRICAO_FORMA_EMISSAO]('')", "Normal"},
        {"[TALVO_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA](101)", "NULL"},
        {"[TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE](237, '1234-5')", "0012345"},
        {"[TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE](33, '12345')", "00012345"},
        {"[TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE](1, '12345')", "000012345"},
        {"[TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE](104, '1234567')", "123456-7"},
        {"[TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE](104, '45')", "000004-5"},
        {"[TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE](104, '4')", "000000004"},
        {"[TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE](NULL, '12345678901')", "12345678901"},
        {"[TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE](237, NULL)", "NULL"},
        {"[TALVO.EXTENSO](1)", "um real"},
        {"[TALVO.EXTENSO](0)", "zero reais"},
        {"[TALVO.EXTENSO](0.004)", "zero reais"},
        {"[TALVO.EXTENSO](0.01)", "um centavo"},
        {"[TALVO.EXTENSO](-15.5)", "quinze reais e cinquenta centavos"},
        {"[TALVO.EXTENSO](100)", "cem reais"},
        {"[TALVO.EXTENSO](101)", "cento e um reais"},
        {"[TALVO.EXTENSO](1001)", "mil e um reais"},
        {"[TALVO.EXTENSO](1100)", "mil e cem reais"},
        {"[TALVO.EXTENSO](1234.56)", "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {"[TALVO.EXTENSO](1000000)", "um milhão de reais"},
        {"[TALVO.EXTENSO](2000000.5)", "dois milhões de reais e cinquenta centavos"},
        {"[TALVO.EXTENSO](1000000001)", "um bilhão e um reais"},
        {"[TALVO.EXTENSO](3000000000000)", "três trilhões de reais"},
        {"[TALVO.EXTENSO](NULL)", "NULL"},
        {"[TALVO_PDV.DESCRICAO_SITUACAO](' d ')", "Digitação"},
        {"[TALVO_PDV.DESCRICAO_SITUACAO]('P')", "Processamento"},
        {"[TALVO_PDV.DESCRICAO_SITUACAO]('G')", "Denegada"},
        {"[TALVO_PDV.DESCRICAO_SITUACAO]('B')", "Não Transmitida"},
        {"[TALVO_PDV.DESCRICAO_SITUACAO](NULL)", "NULL"},
        {"[TALVO_PDV.SO_NUMERO]('(67) 3321-0000')", "6733210000"},
        {"[TALVO_PDV.SO_NUMERO]('ISENTO')", "NULL"},
        {"[TALVO_PDV.SO_NUMERO](NULL)", "NULL"},
        {"[TALVO_PDV.FORMAT_DATE_NFCE](NULL)", "NULL"},
        {"[TALVO_PDV.RETORNA_FORMA_PGTO_NFCE](NULL)", "NULL"},
        {"[TALVO_PDV.DATAVIGENCIANOTATECNICA](NULL, 1, '65', 1.1, 'P')", "NULL"},
        {"[TALVO_PDV.DATAVIGENCIANOTATECNICA]('2020.006', 1, '65', 9, 'P')", "NULL"},
        {"[TALVO.FORMATA_RG_INSCRICAO](' 283456781 ', 'J')", "283456781"},
        {"[TALVO.FORMATA_RG_INSCRICAO](NULL, 'J')", "NULL"},
    };
    Pg* pg = server();
    // The static function is passed as a pointer because it is protected in the fixture: the test
    // may name it, the free function could not.
    expectSameAnswers(cases, std::size(cases), pg, &ServerForms::embedded);
    skippedWithoutServer(pg);
}

// Routines that look things up: permissions, state codes, note totals, batches and numbering. Both
// targets hold the same kRows, so a difference points at the routine and not at the data.
TEST_F(ServerForms, CompanyStateAndNoteRoutinesReadTheSameRows)
{
    // The key of note 101 reads 50, 2603, 12345678000195, 55, 001, 000000123, 1, 00000101, 5:
    // state, year and month, CNPJ, model, series, number, emission form, the note's own sequence
    // and the digit. With weights 2 to 9 from the right the sum is 490; 490 mod 11 is 6, and 11 -
    // 6 gives 5. Missing parts become zeros, as note 103 shows, except the series, which becomes
    // 001; series A2 becomes 002.
    const Case cases[] = {
        // the session's user (VENDAS) may use companies 1 and 3; 9 is no company
        {"[TALVO.PERMISSAO_EMPRESA](1)", "1"},
        {"[TALVO.PERMISSAO_EMPRESA](2)", "0"},
        {"[TALVO.PERMISSAO_EMPRESA](3)", "1"},
        {"[TALVO.PERMISSAO_EMPRESA](9)", "0"},
        {"[TALVO.PERMISSAO_EMPRESA](NULL)", "0"},
        {"[TALVO.CODIGO_UF_IBGE](' ms ')", "50"},
        {"[TALVO.CODIGO_UF_IBGE]('ZZ')", "05"},
        {"[TALVO.CODIGO_UF_IBGE]('XX')", "NULL"},
        {"[TALVO.CODIGO_UF_IBGE](NULL)", "NULL"},
        // access keys: built, kept on the note, without state, date or
        // series, of an incoming note, of no note
        {"[TALVO_MAT.CHAVE_ACESSO_NFE](101, 'S')", "50260312345678000195550010000001231000001015"},
        {"[TALVO_MAT.CHAVE_ACESSO_NFE](102, ' s ')", "35260398765432000110550010000000451000001027"},
        {"[TALVO_MAT.CHAVE_ACESSO_NFE](103, 'S')", "00000000000000000000550010000000551000001036"},
        {"[TALVO_MAT.CHAVE_ACESSO_NFE](201, 'E')", "35260198765432000110550020000000771000002018"},
        {"[TALVO_MAT.CHAVE_ACESSO_NFE](201, 'EG')", "35260198765432000110550020000000771000002018"},
        {"[TALVO_MAT.CHAVE_ACESSO_NFE](201, 'S')", "NULL"},
        // a company of an alphanumeric CNPJ: its letters in the key, each worth c - '0' in the digit
        {"[TALVO_MAT.CHAVE_ACESSO_NFE](106, 'S')", "50260312ABC34501DE35550010000000461000001065"},
        {"[TALVO_MAT.CHAVE_ACESSO_NFE](NULL, 'S')", "NULL"},
        // The ST indicator of the FS-DA bar code from the lines' ICMS-ST: 1 with, 2 without.
        {"[TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA](801)", "505987654320001980000000012345611155"},
        {"[TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA](802)", "505987654320001980000000005000012165"},
        // An alphanumeric CNPJ stays whole (its letters worth c - '0' in the digit); a CPF is padded to 14.
        {"[TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA](803)", "50512ABC34501DE350000000001000012177"},
        {"[TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA](804)", "505000123456789090000000002500022187"},
        // ICMS totals of a note: only the ICMS lines (type 1; 9 the substitution on incoming notes)
        {"[TALVO_FIS.BASE_ICMS](101)", "1500.5"},
        {"[TALVO_FIS.VALOR_ICMS](101)", "180.06"},
        {"[TALVO_FIS.BASE_ICMS](103)", "0"},
        {"[TALVO_FIS.VALOR_ICMS](NULL)", "0"},
        {"[TALVO_FIS.BASE_ICMS_SUBSTITUICAO](101)", "500"},
        {"[TALVO_FIS.VALOR_ICMS_SUBSTITUICAO](101)", "90"},
        {"[TALVO_FIS.VALOR_ICMS_SUBSTITUICAO](102)", "0"},
        {"[TALVO_MAT.F_BASE_ICMS](201)", "1000"},
        {"[TALVO_MAT.F_VALOR_ICMS](201)", "120"},
        {"[TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR](201)", "100"},
        {"[TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR](202)", "9"},
        {"[TALVO_MAT.F_BASE_ICMS](999)", "0"},
        // natures of operation
        {"[TALVO_MAT.F_NATUREZA_OPERACAO](201)", "2102"},
        {"[TALVO_MAT.F_NATUREZA_OPERACAO](202)", "NULL"},
        {"[TALVO_MAT.CONCATENA_CFOP_ENTRADA](201)", "1102/2102 - COMPRA"},
        {"[TALVO_MAT.CONCATENA_CFOP_ENTRADA](202)", "NULL"},
        {"[TALVO_VEN.CONCATENA_CFOP_SAIDA](101)", "5101/5102 - VENDA PRODUCAO"},
        {"[TALVO_VEN.CONCATENA_CFOP_SAIDA](103)", "5405.1"},
        {"[TALVO_VEN.CONCATENA_CFOP_SAIDA](102)", "NULL"},
        {"[TALVO_VEN.CODIGO_NATUREZA](301)", "5102"},
        {"[TALVO_VEN.DESCRICAO_NATUREZA](301)", "VENDA MERCADORIA"},
        {"[TALVO_VEN.CODIGO_NATUREZA](302)", "NULL"},
        {"[TALVO_VEN.DESCRICAO_NATUREZA](302)", "NULL"},
        // an outgoing item's purchase batches, distinct, in character order
        {"[TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA](1)", "B-1, b-2"},
        {"[TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA](3)", "NULL"},
        // a returned item's lots, distinct, in order
        {"[TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE](1)", "L-1, L-2"},
        {"[TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE](3)", "NULL"},
        // compositions and the balance of a lot-formation note
        {"[TALVO_MAT.COMPOSICAO_VIRTUAL](900)", "1"},
        {"[TALVO_MAT.COMPOSICAO_VIRTUAL](901)", "0"},
        {"[TALVO_MAT.COMPOSICAO_VIRTUAL](NULL)", "0"},
        // the item's IPI in the ICMS base: only for a customer that pays no ICMS
        {"[TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS](5, 2, 1)", "1"},
        {"[TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS](NULL, 2, NULL)", "1"},
        {"[TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS](5, 1, 1)", "0"},
        {"[TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS](5, 3, 1)", "0"},
        {"[TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS](5, 9, 1)", "0"},
        {"[TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS](5, NULL, 1)", "0"},
        {"[TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE](301, 900, 0)", "8"},
        {"[TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE](301, 900, 1)", "12"},
        {"[TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE](301, 900, NULL)", "8"},
        {"[TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE](301, 901, 0)", "6"},
        {"[TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE](302, 900, 0)", "0"},
        // next NF-e numbers: a number ending in six zeros is skipped; incoming notes of
        // origin D/F share the numbering; the series of electronic service notes
        {"[TALVO_MAT.GERAR_NUMERO_NFE](1, 'NS')", "1000001"},
        {"[TALVO_MAT.GERAR_NUMERO_NFE](1, 'NS', '1', 'nfe')", "131"},
        {"[TALVO_MAT.GERAR_NUMERO_NFE](1, ' nfs ')", "41"},
        {"[TALVO_MAT.GERAR_NUMERO_NFE](1, 'NSP')", "1"},
        {"[TALVO_MAT.GERAR_NUMERO_NFE](2, 'NS')", "1"},
        // ledger accounts below another, in any company or in one
        {"[TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS](10)", "1"},
        {"[TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS](10, 2)", "1"},
        {"[TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS](10, 3)", "0"},
        {"[TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS](11, NULL)", "0"},
        {"[TALVO_FRO.DESCRICAO_EQUIPAMENTO](7)", "CAMINHAO TRUCK"},
        {"[TALVO_FRO.DESCRICAO_EQUIPAMENTO](8)", "NULL"},
        {"[TALVO_FRO.DESCRICAO_EQUIPAMENTO](99)", "NULL"},
        // the latest open billing date of a company
        {"[TALVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO](1)", "2026-03-10 00:00:00"},
        {"[TALVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO](2)", "NULL"},
        {"[TALVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO](9)", "NULL"},
    };
    // The next number for 'NS' follows 999999: 1000000 is skipped, giving 1000001, while incoming
    // note 1000005 doesn't count because its origin is T. Asked for series 1 and kind nfe, the
    // highest is incoming note 130 of origin D, above outgoing 123, hence 131. Company 2 has no
    // row in TALVO_VEN.PARAMETROS and starts at 1 despite its note 45.
    Pg* pg = server();
    // The lot balance is the quantity on the note less what export references took: for material
    // 900 it is 10 + 5 - (4 + 3) = 8, and for 901 it is 7 - 1 = 6. With 1 as the last argument
    // only the reference of 3 is taken off, which gives 12.
    expectSameAnswers(cases, std::size(cases), pg, &ServerForms::embedded);
    skippedWithoutServer(pg);
}

// The payable title 1 at the 10th: 1000 less the rebate of 100 and the 200 paid leaves 700 open.
// The updated value adds the 10 of expenses, the fine of 2 % of 700 = 14 and nine days at 0.1 % of
// 700 = 6.3, which makes 730.3. Payments count by day, not by hour: the one made at 15:45 on the
// 2nd is already in the answer for 08:00 that day. Title 4 counts 210, the currency amount, and
// not 250.
TEST_F(ServerForms, TitleBalancesAnswerAsTheirCppForms)
{
    // Today is 2026-03-10 (the session's fixed moment).
    const Case cases[] = {
        // payable: paid up to the day; open never below 0 and 0 once settled; updated
        // with fine and daily interest past due, less the discount up to its date
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](1, DATE '2026-03-10', 1)", "200"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](1, DATE '2026-03-12', 1)", "250"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](1, TIMESTAMP '2026-03-02 08:00:00', 1)", "200"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](1, DATE '2026-03-01', 1)", "0"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](4, DATE '2026-03-10', 1)", "210"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](99, DATE '2026-03-10', 1)", "NULL"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](1, DATE '2026-03-10')", "700"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](1, NULL)", "900"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](2, DATE '2026-03-10')", "0"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](2, DATE '2026-03-04')", "500"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](4, DATE '2026-03-10')", "0"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](99, DATE '2026-03-10')", "NULL"},
        // without a day: open and paid at the session's today, the payment of the 12th not yet
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](1)", "700"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO](1)", "200"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](1, DATE '2026-03-10')", "730.3"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](1, DATE '2026-03-01')", "910"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](3, DATE '2026-03-10')", "285"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](3, DATE '2026-03-16')", "300"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](2, DATE '2026-03-10')", "0"},
        {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](99, DATE '2026-03-10')", "NULL"},
        // receivable: reversed receipts left out, cancelling ones apart; no date is today
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO](11, DATE '2026-03-10', 1)", "400"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO](11, NULL, 1)", "400"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO](11, DATE '2026-03-12', 1)", "470"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO](NULL, DATE '2026-03-10', 1)", "NULL"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO](11)", "25"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO](12)", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO](NULL)", "NULL"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](11, DATE '2026-03-10')", "525"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](11, NULL)", "525"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](13, DATE '2026-03-10')", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](99, DATE '2026-03-10')", "NULL"},
        // 9 days late: the fine 2 % of 1000 = 20, the interest 0.4 % of 1000 = 4 a day;
        // the updated value is the open 525 plus both
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA](11, DATE '2026-03-10')", "20"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA](11, DATE '2026-03-10')", "36"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA](11, NULL)", "36"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA](11, DATE '2026-03-01')", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA](11, DATE '2026-03-02')", "4"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA](12, DATE '2026-03-10')", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA](13, DATE '2026-03-10')", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA](99, DATE '2026-03-10')", "NULL"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO](11, DATE '2026-03-10')", "581"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO](11, NULL)", "581"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO](12, DATE '2026-03-10')", "400"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO](13, DATE '2026-03-10')", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO](99, DATE '2026-03-10')", "NULL"},
        // instalments among the titles of a note, or of an order when no note
        {"[TALVO_FIN.PARCELA](11)", "1"},
        {"[TALVO_FIN.PARCELA](12)", "2"},
        {"[TALVO_FIN.PARCELA](13)", "2"},
        {"[TALVO_FIN.PARCELA](14)", "1"},
        {"[TALVO_FIN.PARCELA](99)", "1"},
        {"[TALVO_FIN.PARCELA](NULL)", "NULL"},
        // index values: the latest up to the day; the national currency is worth 1
        {"[TALVO_FIN.VALOR_INDICE](2, DATE '2026-03-10')", "5.3875"},
        {"[TALVO_FIN.VALOR_INDICE](2, DATE '2026-02-01')", "NULL"},
        {"[TALVO_FIN.VALOR_INDICE](1, DATE '2026-03-10')", "1"},
        {"[TALVO_FIN.VALOR_INDICE](3, DATE '2026-03-10')", "NULL"},
        {"[TALVO_FIN.VALOR_TITULO_LUCRO_PERDA](11, DATE '2026-03-10')", "525"},
        {"[TALVO_FIN.VALOR_TITULO_LUCRO_PERDA](11, DATE '2026-03-05')", "550"},
        {"[TALVO_FIN.VALOR_TITULO_LUCRO_PERDA](11, NULL)", "525"},
        {"[TALVO_FIN.VALOR_TITULO_LUCRO_PERDA](11, DATE '2026-02-01')", "100"},
        {"[TALVO_FIN.VALOR_TITULO_LUCRO_PERDA](12, DATE '2026-03-10')", "NULL"},
        // without a day: open today; everything received, whatever the day
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](11)", "525"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](13)", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](99)", "NULL"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](NULL)", "NULL"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS](11)", "470"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS](12)", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS](99)", "0"},
        {"[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS](NULL)", "NULL"},
        // an occurrence kind that lists another user only is not the session's; one not
        // stored is nobody's
        {"[TALVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO](2)", "0"},
        {"[TALVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO](9)", "0"},
        {"[TALVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO](NULL)", "0"},
        {"[TALVO_MAT.NATUREZA_DEVOLUCAO](NULL)", "NULL"},
    };
    // Receivable title 11 on the same day: 1000 less 50 of rebate, less 300 + 100 received, less
    // 25 written off by the cancelling kind, leaves 525. The reversed 500 is ignored and the 70 of
    // the 11th isn't due yet. Unlike the payable side, fine and interest are taken on the title's
    // full 1000.
    Pg* pg = server();
    // Two index tables are in play. VALOR_INDICE answers 5.3875 from TALVO_FIN.COTACAO_INDICE,
    // while the profit-and-loss value uses the table TALVO_FIN.VALOR_INDICE: 100 x 5.25 = 525, or
    // 100 x 5.5 = 550 on the 5th, and the plain 100 before the first value. That this 525 equals
    // the open balance of title 11 is a coincidence of the fixture. Instalments follow the due
    // date: title 14, due in February, comes before 13.
    expectSameAnswers(cases, std::size(cases), pg, &ServerForms::embedded);
    // the balances the title lists call for every row are read as sets there
    if (pg) {
        // The comparison above skips a routine that has no set form, so the forms are required
        // here by name. Only the name and the number of arguments matter to rowsForm. setForm also
        // wants a stored key when the set covers a table's keys, which is why the second list asks
        // for receivable title 11 where the first could use 1.
        for (const char* listed :
             {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](1, NULL, 1)", "[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](1, NULL)",
              "[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](1, NULL)", "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO](1, NULL, 1)",
              "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO](1)", "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](1, NULL)",
              "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO](1, NULL)", "[TALVO_FIN.VALOR_INDICE](1, NULL)",
              "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](1)", "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS](1)"})
            EXPECT_NE(rowsForm(*pg, listed), "") << listed;
        // and joined once a statement as sets over every title
        for (const char* listed :
             {"[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](1, NULL, 1)", "[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO](1, NULL)",
              "[TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](1, NULL)", "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO](11, NULL, 1)",
              "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO](11)", "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](11, NULL)",
              "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO](11, NULL)", "[TALVO_FIN.VALOR_INDICE](1, NULL)",
              "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](11)", "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS](11)"})
            EXPECT_NE(setForm(*pg, listed), "") << listed;
    }
    skippedWithoutServer(pg);
}

// Statements of the kinds the windows write, calling the routines with columns.
struct Statement {
    // In the notation of render, with tables in braces and routines in brackets. Bare words must
    // be aliases, columns or words render knows.
    const char* sql;
    const char* rows;
};

// Run by two tests: through render on the raw connection, and in Oracle's text through the shared
// server's connection. The ORDER BY in each statement of several rows is needed because the rows
// are compared as one text. The extra key 99 comes from a UNION ALL with TALVO.CONFIG_TALVO, which
// holds one row and so adds exactly one key that no title has.
const Statement kStatements[] = {
    {"SELECT E.CODIGO_EMPRESA FROM {TALVO_FIS.EMPRESA} E WHERE [TALVO.PERMISSAO_EMPRESA](E.CODIGO_EMPRESA) = 1 "
     "ORDER BY 1",
     "1;3"},
    {"SELECT E.CODIGO_EMPRESA FROM {TALVO_FIS.EMPRESA} E "
     "WHERE [TALVO.SO_NUMERO](COALESCE(E.CNPJ, E.CGC)) = '12345678000195'",
     "1"},
    {"SELECT E.CODIGO_EMPRESA, [TALVO.CODIGO_UF_IBGE](E.UF) FROM {TALVO_FIS.EMPRESA} E ORDER BY 1",
     "1|50;2|35;3|NULL;4|50"},
    // the wrapping a list window puts around its statement
    {"SELECT * FROM (SELECT T.SEQUENCIAL_TITULO_RECEBER SEQ, "
     "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](T.SEQUENCIAL_TITULO_RECEBER, DATE '2026-03-10') ABERTO "
     "FROM {TALVO_FIN.TITULO_RECEBER} T) X WHERE X.ABERTO > 0 ORDER BY X.ABERTO DESC",
     "11|525;12|400;14|50"},
    // balances of every title, a missing one among them, inside an expression and a CASE
    {"SELECT T.SEQ, [TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO](T.SEQ, DATE '2026-03-10') + 1, "
     "CASE WHEN T.SEQ > 2 THEN [TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO](T.SEQ, DATE '2026-03-10', 1) END, "
     "[TALVO_FIN.VALOR_INDICE](T.SEQ - 2, DATE '2026-03-10') "
     "FROM (SELECT SEQUENCIAL_TITULO_PAGAR SEQ FROM {TALVO_FIN.TITULO_PAGAR} UNION ALL SELECT 99 FROM {TALVO.CONFIG_TALVO}) T "
     "ORDER BY 1",
     "1|731.3|NULL|NULL;2|1|NULL|NULL;3|286|0|1;4|1|210|5.3875;99|NULL|NULL|NULL"},
    // the calls a title list makes on each row: the key of the titles it reads, the day
    // and an argument the balance does not read; indexes by a column, one of them the
    // national currency's
    {"SELECT T.SEQUENCIAL_TITULO_RECEBER, "
     "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO](T.SEQUENCIAL_TITULO_RECEBER, DATE '2026-03-10', T.CODIGO_EMPRESA), "
     "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO](T.SEQUENCIAL_TITULO_RECEBER), "
     "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO](T.SEQUENCIAL_TITULO_RECEBER, DATE '2026-03-10'), "
     "[TALVO_FIN.VALOR_INDICE](T.CODIGO_INDICE_LUCRO_PERDA, DATE '2026-03-10'), "
     "[TALVO_FIN.VALOR_INDICE](T.CODIGO_EMPRESA, DATE '2026-03-10') "
     "FROM {TALVO_FIN.TITULO_RECEBER} T ORDER BY 1",
     "11|400|25|581|5.3875|1;12|0|0|400|NULL|1;13|120|0|0|NULL|1;14|0|0|50|NULL|1"},
    // a key not stored has received nothing (not null)
    {"SELECT X.SEQ, [TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO](X.SEQ, DATE '2026-03-10', 1), "
     "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO](X.SEQ) "
     "FROM (SELECT SEQUENCIAL_TITULO_RECEBER SEQ FROM {TALVO_FIN.TITULO_RECEBER} UNION ALL SELECT 99 FROM {TALVO.CONFIG_TALVO}) X "
     "ORDER BY 1",
     "11|400|25;12|0|0;13|120|0;14|0|0;99|0|0"},
    {"SELECT C.CONTA FROM {TALVO_FIS.CONTA_CONTABIL} C "
     "WHERE [TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS](C.CODIGO_CONTA_CONTABIL) = 0 ORDER BY 1",
     "11;20"},
    {"SELECT N.SEQUENCIAL_NOTA_SAIDA, [TALVO_MAT.GERAR_NUMERO_NFE](N.CODIGO_EMPRESA, 'NS', N.SERIE, N.ESPECIE) "
     "FROM {TALVO_MAT.NOTA_SAIDA} N WHERE N.SEQUENCIAL_NOTA_SAIDA IN (101, 104) ORDER BY 1",
     "101|131;104|1000001"},
    // the dispatch checks: products made of others, and the item's IPI in the ICMS base
    // for a customer that pays no ICMS (binds and a column together)
    {"SELECT P.SEQUENCIAL_PRODUTO FROM {TALVO_VEN.PRODUTO} P "
     "WHERE [TALVO_MAT.COMPOSICAO_VIRTUAL](P.CODIGO_MATERIAL) = 1 ORDER BY 1",
     "1"},
    {"SELECT P.SEQUENCIAL_PRODUTO, [TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS](5, 2, P.SEQUENCIAL_PRODUTO), "
     "[TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS](5, 1, P.SEQUENCIAL_PRODUTO) "
     "FROM {TALVO_VEN.PRODUTO} P ORDER BY 1",
     "1|1|0;2|1|0"},
    // the titles a return or a bank instruction lists: open today (the receipt dated
    // tomorrow not yet counted) and everything received whatever its day, the reversed
    // and cancelling receipts left out
    {"SELECT T.SEQUENCIAL_TITULO_RECEBER, [TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](T.SEQUENCIAL_TITULO_RECEBER), "
     "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS](T.SEQUENCIAL_TITULO_RECEBER) "
     "FROM {TALVO_FIN.TITULO_RECEBER} T WHERE [TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](T.SEQUENCIAL_TITULO_RECEBER) > 0 "
     "ORDER BY 1",
     "11|525|470;12|400|0;14|50|0"},
    {"SELECT X.SEQ, [TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO](X.SEQ), "
     "[TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS](X.SEQ) "
     "FROM (SELECT SEQUENCIAL_TITULO_RECEBER SEQ FROM {TALVO_FIN.TITULO_RECEBER} UNION ALL SELECT 99 FROM {TALVO.CONFIG_TALVO}) X "
     "ORDER BY 1",
     "11|525|470;12|400|0;13|0|120;14|50|0;99|NULL|0"},
    // the occurrence kinds the session's user may record
    {"SELECT O.ID_OCORRENCIA_PAGAR FROM {TALVO_FIN.OCORRENCIA_PAGAR} O "
     "WHERE [TALVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO](O.ID_OCORRENCIA_PAGAR) = 1 ORDER BY 1",
     "1;3"},
    // the nature of a returned note: the highest of its tax lines', none without lines
    {"SELECT N.SEQUENCIAL_NOTA_ENTRADA, [TALVO_MAT.NATUREZA_DEVOLUCAO](N.SEQUENCIAL_NOTA_ENTRADA) "
     "FROM {TALVO_MAT.NOTA_ENTRADA} N ORDER BY 1",
     "201|2102;203|NULL;204|NULL"},
    // the coupon list and the NFC-e file read each coupon's status, moment and payment
    {"SELECT C.ID_CUPOM, [TALVO_PDV.DESCRICAO_SITUACAO](C.SITUACAO), [TALVO_PDV.FORMAT_DATE_NFCE](C.DATA_EMISSAO), "
     "[TALVO_PDV.RETORNA_FORMA_PGTO_NFCE](C.ID_CUPOM) FROM {TALVO_PDV.CUPOM} C ORDER BY 1",
     "1|Autorizada|2026-03-09T10:15:00-03:00|0;2|Cancelada|2026-03-10T00:00:00-03:00|1;"
     "3|NULL|2026-03-10T23:59:59-03:00|2;4|NULL|NULL|0"},
    // amounts as the authority writes them, halves away from zero, the places a column
    // too ('#' keeps the comparison from dropping the trailing zeros)
    {"SELECT R.ID_CUPOM_RECEBIMENTO, '#' || [TALVO_PDV.FORMAT_VALOR_NFCE](R.VALOR, 4), "
     "'#' || [TALVO_PDV.FORMAT_VALOR_NFCE](R.VALOR / 8, 2), "
     "'#' || [TALVO_PDV.FORMAT_VALOR_NFCE](R.VALOR * 1000, R.ID_FORMA_PAGAMENTO - 1), "
     "[TALVO_PDV.FORMAT_VALOR_NFCE](CASE WHEN R.ID_CUPOM = 4 THEN R.VALOR END, 2) "
     "FROM {TALVO_PDV.CUPOM_RECEBIMENTO} R ORDER BY 1",
     "1|#10.0000|#1.25|#10000|NULL;2|#1.0000|#0.13|#1000|NULL;3|#-1.0000|#-0.13|#-1000.0|NULL;"
     "4|#2.5000|#0.31|#2500.00|2.5"},
    // the digits of a registration; a registration given a person's kind and no state is
    // printed as written
    {"SELECT E.CODIGO_EMPRESA, [TALVO_PDV.SO_NUMERO](E.CGC), [TALVO.FORMATA_RG_INSCRICAO](E.CGC, E.UF) "
     "FROM {TALVO_FIS.EMPRESA} E ORDER BY 1",
     "1|12345678000195|12.345.678/0001-95;2|NULL|NULL;3|NULL|NULL;4|123450135|12.abc.345/01DE-35"},
    // the day a technical note is in force: the company's row before everyone's, of the
    // model, the version and the environment asked (production when blank)
    {"SELECT E.CODIGO_EMPRESA, "
     "[TALVO_PDV.DATAVIGENCIANOTATECNICA]('2020.006', E.CODIGO_EMPRESA, COALESCE(E.CNPJ, '65'), 1.10, 'p'), "
     "[TALVO_PDV.DATAVIGENCIANOTATECNICA](' 2020.006 ', E.CODIGO_EMPRESA, '65', 1.1, "
     "CASE WHEN E.CODIGO_EMPRESA = 2 THEN ' h ' END) "
     "FROM {TALVO_FIS.EMPRESA} E ORDER BY 1",
     "1|2026-02-01 00:00:00|2026-02-01 00:00:00;2|NULL|2025-06-01 00:00:00;"
     "3|2026-04-01 00:00:00|2026-04-01 00:00:00;4|2026-04-01 00:00:00|2026-04-01 00:00:00"},
    // a service invoice's total in words
    {"SELECT T.SEQUENCIAL_NOTA_SAIDA, [TALVO.EXTENSO](SUM(T.BASE_CALCULO)) FROM {TALVO_FIS.TRIBUTACAO_SAIDA} T "
     "GROUP BY T.SEQUENCIAL_NOTA_SAIDA ORDER BY 1",
     "101|dois mil quatrocentos e noventa e nove reais e cinquenta centavos;102|dez reais"},
};

// The single-call tests pass constants; here the arguments are columns, so the routines are
// evaluated for row after row, in conditions, CASE branches, sorted subqueries and over
// aggregates. Null columns reach them too, such as the missing index code of titles 12 to 14.
TEST_F(ServerForms, StatementsCallThemRowByRowWithColumns)
{
    Pg* pg = server();
    for (const Statement& s : kStatements) {
        const EmbeddedResult e = embedded(render(s.sql, false));
        EXPECT_EQ(e.error, "") << s.sql;
        EXPECT_EQ(e.rows, s.rows) << "C++ form: " << s.sql;
        if (pg) {
            // No set forms are tried here: the raw connection sends the calls as plain function
            // calls on the server. Joining them as sets is the work of the connection's rewriter,
            // which the next test goes through.
            const PgResult p = pg->run(render(s.sql, true));
            EXPECT_EQ(p.error, "") << s.sql;
            EXPECT_EQ(p.rows, s.rows) << "server form: " << s.sql;
        }
    }
    skippedWithoutServer(pg);
}

// The whole path on the shared server: the fixture's tables from the schema files through
// the dialect, the forms installed, the rows and the statements in Oracle's text through
// the connection, whose rewriter sends the column-argument calls to the forms.
// DATE and TIMESTAMP literals as TO_DATE calls.
std::string withToDate(const std::string& sql)
{
    // DATE '2026-03-10' becomes TO_DATE('2026-03-10', 'YYYY-MM-DD'), and a TIMESTAMP literal gets
    // the format with hours. The character classes admit only digits and separators, and the word
    // boundary keeps the patterns from matching the end of a longer name. Timestamps must be
    // written with seconds to fit the fixed format.
    static const QRegularExpression date(QStringLiteral("\\bDATE '([0-9-]+)'")),
        moment(QStringLiteral("\\bTIMESTAMP '([0-9: -]+)'"));
    return QString::fromStdString(sql)
        .replace(date, QStringLiteral("TO_DATE('\\1', 'YYYY-MM-DD')"))
        .replace(moment, QStringLiteral("TO_DATE('\\1', 'YYYY-MM-DD HH24:MI:SS')"))
        .toStdString();
}

// A statement's rows through a connection, its columns joined by '|' and its rows by ';';
// the error's text when it fails.
std::string rowsThrough(Connection& c, const std::string& sql, const QVariantList& binds = {})
{
    // Works on any Connection, unlike the fixture's embedded(), and adds binds. Using one function
    // for both targets makes the two answers directly comparable.
    QStringList rows;
    try {
        auto st = c.prepare(sql);
        // The list counts from 0, the statement's places from 1, so binds[0] fills ?1. A null
        // QVariant in the list is bound as a null.
        for (int i = 0; i < binds.size(); ++i)
            st->bind(i + 1, binds[i]);
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i)
                cols << shown(st->value(i));
            rows << cols.join(u'|');
        }
    } catch (const talvo::oracle::OracleError& e) {
        // The error text is returned in place of the rows. No expected answer looks like it, so
        // the comparison fails and shows the message.
        return e.what();
    }
    return rows.join(u';').toStdString();
}

// A session of the shared server over the fixture: its tables as the schema files declare
// them, made by the dialect, the forms installed and the rows inserted, each through the
// connection; null (with the failure recorded) when a step fails.
std::unique_ptr<Connection> sharedServerSession()
{
    talvo::oracle::Options o;
    // The same Connection class as the embedded side, pointed at PostgreSQL. Statements given to
    // it stay in Oracle's text and are translated on the way, the CREATE TABLE statements
    // included.
    o.target = talvo::oracle::Target::Postgres;
    o.connection = talvo::test::pgTestDatabase();
    o.user = QString::fromLatin1(kUser);
    std::unique_ptr<Connection> c = Connection::open(o);
    // The fixture's tables as the schema files declare them, made by the dialect.
    std::set<QString> tables;
    // kRows names most tables several times; the set keeps one lower-case name of each, to be
    // compared with the lower-cased schema text below.
    for (const Row& r : kRows)
        tables.insert(QString::fromLatin1(r.table).toLower());
    QDir schema(QString::fromStdString(talvo::test::sourceDir() + "/database/schema"));
    // Files are taken in name order, so the tables are created in the same order on each run.
    for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(schema.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << name.toStdString();
            return nullptr;
        }
        for (const std::string& sql : talvo::oracle::sql::splitScript(f.readAll().toStdString())) {
            // Used for recognising the statement only. Runs of blanks and line breaks shrink to
            // one space, so the prefix test holds however the schema file is laid out; the
            // untouched text is what gets executed.
            const QString text = QString::fromStdString(sql).simplified().toLower();
            if (!text.startsWith(QStringLiteral("create table ")))
                continue;
            // The 13 is the length of "create table ". The name then ends at the first space or
            // parenthesis, so both "talvo.x (" and "talvo.x(" give talvo.x. Tables the fixture
            // doesn't fill are passed over.
            if (!tables.count(text.mid(13).section(u' ', 0, 0).section(u'(', 0, 0)))
                continue;
            try {
                c->execute(sql);
            } catch (const talvo::oracle::OracleError& e) {
                ADD_FAILURE() << e.what() << "\n" << sql;
                return nullptr;
            }
        }
    }
    // The forms are PostgreSQL text already and must not go through the translating connection, so
    // a second, raw connection to the same database installs them. The tables exist by now. The
    // raw connection closes when the function returns.
    Pg raw(o.connection);
    if (const std::string error = raw.run(talvo::database::serverRoutineForms()).error; !error.empty()) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    for (const Row& r : kRows) {
        // Inserted through the connection in Oracle's text, with the date literals turned into
        // TO_DATE calls. Names stay bare here; quoting them is the dialect's task.
        const std::string insert =
            withToDate(std::string("INSERT INTO ") + r.table + " (" + r.columns + ") VALUES (" + r.values + ")");
        try {
            c->execute(insert);
        } catch (const talvo::oracle::OracleError& e) {
            ADD_FAILURE() << e.what() << "\n" << insert;
            return nullptr;
        }
    }
    // a session finds the forms the server has when it logs in: one opened after them
    // reads the balances as sets
    c = Connection::open(o);
    // The fixed moment belongs to the session, so it is set on the newly opened connection; the
    // user comes with the options. Without it, balances of today would change with the day the
    // tests run.
    c->session().fixedNow = QDateTime::fromString(QString::fromLatin1(kNow), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return c;
}

// Nothing in this test applies to the embedded target alone, so it leaves at once without a
// server. With one, the statements run in Oracle's text and must give the same rows as in the raw
// test before.
TEST_F(ServerForms, TheSharedServerConnectionCallsTheFormsForColumnArguments)
{
    Pg* pg = server();
    if (!pg) {
        skippedWithoutServer(pg);
        return;
    }
    std::unique_ptr<Connection> c = sharedServerSession();
    // A failed step has been recorded by sharedServerSession already; stopping here avoids using a
    // null connection.
    ASSERT_TRUE(c);
    for (const Statement& s : kStatements)
        EXPECT_EQ(rowsThrough(*c, withToDate(render(s.sql, false))), s.rows) << s.sql;
    // Shapes the product's statements give the calls: NVL of a text column with a
    // number, the result padded.
    const Statement shapes[] = {
        {"SELECT N.SEQUENCIAL_NOTA_SAIDA, TALVO_NFE.DESCRICAO_FORMA_EMISSAO(NVL(N.SERIE, 1)) "
         "FROM TALVO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA IN (103, 105) ORDER BY 1",
         "103|Normal;105|Contingência"},
        {"SELECT LPAD(TALVO.SO_NUMERO(NVL(E.CNPJ, E.CGC)), 14, '0') FROM TALVO_FIS.EMPRESA E "
         "ORDER BY E.CODIGO_EMPRESA",
         "12345678000195;98765432000110;NULL;00000123450135"},
        // NVL and aggregates in the arguments, as the NFC-e and NFS-e files write them
        {"SELECT C.ID_CUPOM, TALVO_PDV.SO_NUMERO(NVL(C.SITUACAO, '1-2')) FROM TALVO_PDV.CUPOM C ORDER BY 1",
         "1|NULL;2|NULL;3|NULL;4|12"},
        {"SELECT R.ID_CUPOM, '#' || TALVO_PDV.FORMAT_VALOR_NFCE(NVL(SUM(R.VALOR), 0), 2) "
         "FROM TALVO_PDV.CUPOM_RECEBIMENTO R GROUP BY R.ID_CUPOM ORDER BY 1",
         "1|#10.00;2|#0.00;4|#2.50"},
        {"SELECT TALVO.EXTENSO(SUM(NVL(T.BASE_CALCULO, 0))) FROM TALVO_FIS.TRIBUTACAO_SAIDA T "
         "WHERE T.SEQUENCIAL_NOTA_SAIDA = 102",
         "dez reais"},
    };
    // Each shape runs on both targets against one expected text. Company 4 shows the digits alone:
    // 12.abc.345/01DE-35 leaves 123450135, padded to 00000123450135, while a company without any
    // number stays NULL since padding a null gives null. Coupon 2 sums 1 and -1 to 0.00, and the
    // '#' keeps its zeros.
    for (const Statement& sh : shapes) {
        EXPECT_EQ(embedded(sh.sql).rows, sh.rows) << sh.sql;
        EXPECT_EQ(rowsThrough(*c, sh.sql), sh.rows) << sh.sql;
    }
    // The NFC-e file's condition: the note in force for the company bound, the model bound
    // or the NFC-e's; the company of the earlier row in force at the fixed day, the other not.
    for (const auto& [empresa, rows] : {std::pair{1, "1"}, std::pair{2, ""}}) {
        try {
            auto st = c->prepare("SELECT 1 FROM DUAL WHERE SYSDATE >= NVL(TALVO_PDV.DATAVIGENCIANOTATECNICA('2020.006', "
                                 "?1, NVL(?2, '65'), 1.10, ?3), SYSDATE + 1)");
            // Company 1 has its own row from 2026-02-01, before the fixed day, so the condition
            // holds. Company 2 has its own row only in environment H and falls back to the general
            // one of 2026-04-01, which is still ahead, so no row comes back. The SYSDATE + 1 makes
            // a note without any date count as not in force.
            st->bind(1, empresa);
            st->bind(2, QVariant());
            st->bind(3, QStringLiteral("P"));
            QStringList found;
            while (st->step())
                found << shown(st->value(0));
            EXPECT_EQ(found.join(u';').toStdString(), rows) << "company " << empresa;
        } catch (const talvo::oracle::OracleError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // UPDATE ... SET with a column argument: each note gets its own key; the note that
    // keeps one and the incoming note's number stay out
    try {
        // Of the four numbers asked for, 102 already has a key and 201 isn't an outgoing note, so
        // two rows change. Each of them must be given the key of its own number, which shows that
        // the column and not a fixed value reached the form.
        EXPECT_EQ(c->execute("UPDATE TALVO_MAT.NOTA_SAIDA N SET CHAVE_ACESSO_NFE = "
                             "TALVO_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S') "
                             "WHERE N.CHAVE_ACESSO_NFE IS NULL AND N.SEQUENCIAL_NOTA_SAIDA IN (101, 102, 103, 201)"),
                  2);
        // Reads the keys back to see what was stored. 101 and 103 now hold the keys the direct
        // calls gave, and 102 still has the one from the fixture.
        auto st = c->prepare("SELECT SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO_NFE FROM TALVO_MAT.NOTA_SAIDA "
                             "WHERE SEQUENCIAL_NOTA_SAIDA <= 103 ORDER BY 1");
        QStringList rows;
        while (st->step())
            rows << shown(st->value(0)) + u'|' + shown(st->value(1));
        EXPECT_EQ(rows.join(u';').toStdString(),
                  "101|50260312345678000195550010000001231000001015;"
                  "102|35260398765432000110550010000000451000001027;"
                  "103|00000000000000000000550010000000551000001036");
    } catch (const talvo::oracle::OracleError& e) {
        ADD_FAILURE() << e.what();
    }
}

// Calls whose arguments are all binds run the C++ forms, whose own statements go to the
// session's connection: on the shared server a bind bound NULL or to a text has no type
// there but what the statement gives it. The stand-alone note's number query as the
// window writes it, and the forms' other binds the server would find no type for.
TEST_F(ServerForms, TheCppFormsRunOnTheSharedServerWithBindsNullOrText)
{
    // The embedded part runs with or without a server, so the result of server() is only looked at
    // after it.
    Pg* pg = server();
    // A statement in Oracle's text with numbered places, the values for them in order, and the
    // rows expected on both targets.
    struct Call {
        const char* sql;
        QVariantList binds;
        const char* rows;
    };
    // A QVariant without a type or a value. It gives the server no hint of what the place holds,
    // which is the situation the test is about.
    const QVariant null;
    // The numbers are those of the constant calls: 1000001, 41, 1 and 131. In the first statement
    // ?1 and ?2 each occur twice but are bound once. It also reads columns of
    // TALVO_VEN.CATEGORIA_PEDIDO that kPgTables leaves out, so it needs the tables made from the
    // schema files.
    const Call calls[] = {
        {"SELECT /*PRG #4486*/ CASE WHEN NVL(C.UTILIZA_SERIE_ESPECIFICA, 0) = 0 "
         "THEN TALVO_MAT.GERAR_NUMERO_NFE(?1, ?2) "
         "ELSE TALVO_MAT.GERAR_NUMERO_NFE(?1, ?2, C.SERIE_ESPECIFICA, C.ESPECIE_ESPECIFICA) END NUMERO_NOTA, "
         "C.UTILIZA_SERIE_ESPECIFICA, C.SERIE_ESPECIFICA, C.ESPECIE_ESPECIFICA "
         "FROM TALVO_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = ?3",
         {1, QStringLiteral("NS"), 1}, "1000001|0|NULL|NULL"},
        {"SELECT TALVO_MAT.GERAR_NUMERO_NFE(?1, ?2) FROM DUAL", {1, QStringLiteral("NS")}, "1000001"},
        {"SELECT TALVO_MAT.GERAR_NUMERO_NFE(?1, ?2) FROM DUAL", {1, QStringLiteral("NFS")}, "41"},
        {"SELECT TALVO_MAT.GERAR_NUMERO_NFE(?1, ?2, ?3) FROM DUAL", {1, QStringLiteral("NSP"), QStringLiteral("1")},
         "1"},
        {"SELECT TALVO_MAT.GERAR_NUMERO_NFE(?1, ?2, ?3, ?4) FROM DUAL",
         {1, QStringLiteral("NS"), QStringLiteral("1"), QStringLiteral("nfe")}, "131"},
        {"SELECT TALVO_MAT.GERAR_NUMERO_NFE(?1, ?2, ?3, ?4) FROM DUAL", {1, QStringLiteral("NS"), QStringLiteral("1"), null},
         "1000001"},
        {"SELECT TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(?1, ?2) FROM DUAL", {10, null}, "1"},
        {"SELECT TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(?1, ?2) FROM DUAL", {10, 3}, "0"},
        {"SELECT TALVO_FIN.VALOR_TITULO_LUCRO_PERDA(?1, ?2) FROM DUAL", {11, null}, "525"},
    };
    for (const Call& call : calls)
        EXPECT_EQ(rowsThrough(*embedded_, call.sql, call.binds), call.rows) << "embedded: " << call.sql;
    if (!pg) {
        skippedWithoutServer(pg);
        return;
    }
    // A session built from the schema files is used rather than pg_, since the C++ forms need a
    // Connection to run their own statements on.
    std::unique_ptr<Connection> c = sharedServerSession();
    ASSERT_TRUE(c);
    for (const Call& call : calls)
        EXPECT_EQ(rowsThrough(*c, call.sql, call.binds), call.rows) << "shared server: " << call.sql;
}

// Which calls the shared server's statements join as sets: a query level's calls with a
// key column of its own and arguments fixed for the statement, once however often named;
// a set of a table's keys only for that table's key column.
TEST(ServerSetForms, AListLevelJoinsEachBalanceSetOnce)
{
    namespace sql = talvo::oracle::sql;
    // No database is involved: the translator gets a hand-made catalog and its output is inspected
    // as text. That is why this is a plain TEST outside the fixture and runs without a server.
    sql::Catalog cat;
    cat.user = "VENDAS";
    cat.dialect = &sql::postgresDialect();
    cat.routineExists = [](const std::string& q) { return q.rfind("TALVO_FIN.", 0) == 0; };
    // Stands for the server's catalog. It reports how many arguments beyond the key a set takes,
    // and the table column whose keys it covers; empty keys mean that any key column will do. The
    // number of arguments is part of the match, so a call with another count is treated as having
    // no set.
    cat.routineSet = [](const std::string& q, std::size_t arguments, std::size_t& taken, std::string& keys) {
        if (q == "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO" && arguments == 1) {
            taken = 0;
            keys = "TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER";
            return true;
        }
        if (q == "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO" && arguments == 3) {
            taken = 1;
            keys = "TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER";
            return true;
        }
        if (q == "TALVO_FIN.VALOR_INDICE" && arguments == 2) {
            taken = 1;
            keys.clear();
            return true;
        }
        return false;
    };
    // The first case has four calls but three joins, because the two of VALOR_CANCELADO on the
    // same key share one. The column T.CODIGO_INDICE as last argument of VALOR_LIQUIDADO is no
    // obstacle: the set takes one argument after the key, the day, and that is a bind. In the
    // second case the day itself is a column, and no set can be joined.
    const struct {
        const char* sql;
        int sets;  // set joins in the statement
    } cases[] = {
        {"SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) A, "
         "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) + 1 B, "
         "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE) C, "
         "TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, SYSDATE) D FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIS.EMPRESA E "
         "WHERE E.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
         3},
        // the day a column of the row
        {"SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, T.DATA_BAIXA, 1) "
         "FROM TALVO_FIN.TITULO_RECEBER T",
         0},
        // a set of the titles' keys and a key of another table
        {"SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(R.SEQUENCIAL_TITULO_RECEBER) "
         "FROM TALVO_FIN.RECEBIMENTO_TITULO R",
         0},
        {"SELECT TALVO_FIN.VALOR_INDICE(X.CODIGO_INDICE, :HOJE) FROM (SELECT CODIGO_INDICE FROM TALVO_FIN.INDICE) X", 1},
        // the key of an enclosing level
        {"SELECT (SELECT TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) FROM DUAL) FROM TALVO_FIN.TITULO_RECEBER T", 0},
        // a condition reads the set too, unless a ROWNUM bound takes the one item and the
        // conditions into a subquery of their own
        {"SELECT T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T "
         "WHERE TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) > 0",
         1},
        {"SELECT T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T "
         "WHERE TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) > 0 AND ROWNUM <= 5 "
         "ORDER BY T.NUMERO_TITULO",
         0},
        // where a joined set would change the rows or the columns: groups, DISTINCT, "*"
        {"SELECT * FROM TALVO_FIN.TITULO_RECEBER T "
         "WHERE TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) > 0",
         0},
        {"SELECT T.CODIGO_EMPRESA, SUM(TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER)) "
         "FROM TALVO_FIN.TITULO_RECEBER T GROUP BY T.CODIGO_EMPRESA",
         0},
        {"SELECT DISTINCT TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) FROM TALVO_FIN.TITULO_RECEBER T", 0},
        {"SELECT *, TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) FROM TALVO_FIN.TITULO_RECEBER T", 0},
    };
    for (const auto& c : cases) {
        std::string text;
        try {
            text = sql::translate(c.sql, cat).sql.at(0);
        } catch (const talvo::oracle::OracleError& e) {
            ADD_FAILURE() << c.sql << ": " << e.what();
            continue;
        }
        // Counts how often a set function is named in the translated text, moving on by one
        // character after each find. Joined sets appear once in the FROM clause and are read
        // through their alias elsewhere, so the count equals the number of joins.
        int sets = 0;
        for (std::size_t at = text.find("#set"); at != std::string::npos; at = text.find("#set", at + 1))
            ++sets;
        EXPECT_EQ(sets, c.sets) << c.sql << "\n" << text;
        // Only the first case expects three sets, so the number picks it out. Its text is checked
        // in full: a LEFT JOIN, so that a title without a row in the set isn't lost, no arguments
        // to the function because the set takes none, and the key column compared with the title's
        // own column.
        if (c.sets == 3) {
            EXPECT_NE(text.find(" LEFT JOIN talvo_pkg.\"TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO#set1\"() AS \"S$1\" ON "
                                "\"S$1\".\"TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER\" = "
                                "\"T\".\"SEQUENCIAL_TITULO_RECEBER\""),
                      std::string::npos)
                << text;
        }
    }
}

// The user TALVO has no row in TALVO.USUARIO_EMPRESA, and having none means no restriction: the
// answer is companies 1 to 4, where VENDAS gets 1 and 3.
TEST_F(ServerForms, AUserWithoutCompanyRowsMayUseEveryCompany)
{
    const std::string sql =
        "SELECT E.CODIGO_EMPRESA FROM {TALVO_FIS.EMPRESA} E WHERE [TALVO.PERMISSAO_EMPRESA](E.CODIGO_EMPRESA) = 1 ORDER BY 1";
    // The session is shared by the suite, so the user is put back straight after the statement and
    // before anything is checked. Otherwise the tests that follow would run as TALVO and see
    // different permissions.
    embedded_->session().user = QStringLiteral("TALVO");
    const EmbeddedResult e = embedded(render(sql, false));
    embedded_->session().user = QString::fromLatin1(kUser);
    EXPECT_EQ(e.rows, "1;2;3;4");
    Pg* pg = server();
    if (pg) {
        // The same change and return on the server's side, made through the setting that the forms
        // read. It lasts for the session, so the second set_config is needed to undo it.
        pg->run("SELECT set_config('talvo.user', 'TALVO', false)");
        const PgResult p = pg->run(render(sql, true));
        pg->run(std::string("SELECT set_config('talvo.user', '") + kUser + "', false)");
        EXPECT_EQ(p.rows, "1;2;3;4");
    }
    skippedWithoutServer(pg);
}

// Installation must be repeatable on a database that has the forms already. The script is run a
// second time without an error, and one routine is then called to see that it still answers: the
// digits of '1-2' are 12.
TEST_F(ServerForms, InstallingAgainReplacesTheForms)
{
    Pg* pg = server();
    if (pg) {
        EXPECT_EQ(pg->run(talvo::database::serverRoutineForms()).error, "");
        EXPECT_EQ(pg->run("SELECT talvo_pkg.\"TALVO.SO_NUMERO\"('1-2')").rows, "12");
    }
    skippedWithoutServer(pg);
}

// A refused call has to give one text on both targets, down to the ORA number and the type raised
// to upper case, 'xx' becoming 'XX'. The comparison works because Pg::run keeps the server's
// primary message alone, without severity or context lines.
TEST_F(ServerForms, RefusalsCarryTheSameMessage)
{
    const std::string call = "[TALVO_MAT.GERAR_NUMERO_NFE](1, 'xx')";
    const std::string message = "ORA-20001: GERAR_NUMERO_NFE: tipo de nota inválido 'XX'";
    EXPECT_EQ(embedded("SELECT " + render(call, false) + " FROM DUAL").error, message);
    Pg* pg = server();
    if (pg) {
        EXPECT_EQ(pg->run("SELECT " + render(call, true)).error, message);
    }
    skippedWithoutServer(pg);
}

} // namespace
