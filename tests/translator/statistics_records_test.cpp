// The statistics records: the node table _ou, the variable table _ov, the value arrays and
// procedure _aesva, with the indices they give to I and E nodes and to variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declarations/symbols.h"
#include "translator/network_fixture.h"

namespace talc {
namespace {

using testing::NetworkFixture;
using testing::NodeRow;

// Channel 1 from _ou up to blck.
std::string Records(const NetworkFixture& net) { return NetworkFixture::Between(net.pru, "const _ou", "var blck"); }

// Channel 3 from _aesva to the end.
std::string Aesva(const NetworkFixture& net) { return NetworkFixture::Between(net.modpro, "procedure _aesva"); }

TEST(StatisticsRecords, WithoutStatisticsEveryTableHasTheEntryH) {
  NetworkFixture net({{"S", 'I', 1, "X"}, {"X", 'E'}});
  net.Organise();
  EXPECT_EQ(Records(net),
            "const _ou:array[1..1] of record nom:_st80;ind,el,il:integer end=(\n"
            "(nom:'H';ind:1;el:1;il:1));\n"
            "_n_es:integer=0;\n"
            "var _nulle:array[1..1] of integer;\n"
            "var _tmps:array[1..1] of real;_t2ps:array[1..1] of real;\n"
            "_txps:array[1..1] of real;_tips:array[1..1] of real;\n"
            "const _n_list:integer=1;\n"
            "const _ov:array[1..1] of record nom:_st80;ind:integer end=(\n"
            "(nom:'H';ind:1));_n_ves:integer=0; _n_vest:integer=0;\n"
            "var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..1] of real;\n"
            "_nvv:array[1..1] of integer;\n"
            "var _vas,_t2:array[1..1] of real;\n"
            "\n");
  EXPECT_EQ(Aesva(net), "procedure _aesva; var _ki:integer;  begin \nend;\n");
  EXPECT_NE(net.modpro.find("\nprocedure stat; begin end;\n"), std::string::npos);
  EXPECT_EQ(net.f.ChannelText(kChModini), "\n");  // the records end by flushing channels 1 and 2
}

TEST(StatisticsRecords, AllNodesWithADNode) {
  NetworkFixture net({{"S1", 'I', 1, "D1", "s"}, {"S2", 'I', 1, "Q", "s"}, {"Q", 'L', 1, "D1", "s"},
                      {"D1", 'D', 1, "X", "s"}, {"X", 'E', 1, "", "s"}});
  net.s.StatisticsDeclared = true;
  net.Organise();
  EXPECT_EQ(net.s.StatisticsRecordCount, 7);  // the D node counts itself and each predecessor
  EXPECT_EQ(Records(net),
            "const _ou:array[1..7] of record nom:_st80;ind,el,il:integer end=(\n"
            "(nom:'S1';ind:1;el:-2;il:1),(nom:'S2';ind:1;el:-2;il:2),\n"
            "(nom:'Q';ind:1;el:2;il:1),(nom:'D1';ind:1;el:-1;il:2),\n"
            "(nom:'S1';ind:1;el:0;il:3),(nom:'Q';ind:1;el:-1;il:1),\n"
            "(nom:'X';ind:1;el:4;il:-1));\n"
            "_n_es:integer=7;\n"
            "var _nulle:array[1..2] of integer;\n"
            "var _tmps:array[1..1] of real;_t2ps:array[1..1] of real;\n"
            "_txps:array[1..1] of real;_tips:array[1..1] of real;\n"
            "const _n_list:integer=4;\n"
            "const _ov:array[1..1] of record nom:_st80;ind:integer end=(\n"
            "(nom:'H';ind:1));_n_ves:integer=0; _n_vest:integer=0;\n"
            "var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..1] of real;\n"
            "_nvv:array[1..1] of integer;\n"
            "var _vas,_t2:array[1..1] of real;\n"
            "\n");
  EXPECT_EQ(net.s.NodeTable[1].StatisticsIndexText, "1");
  EXPECT_EQ(net.s.NodeTable[2].StatisticsIndexText, "2");
  EXPECT_EQ(net.s.ArrivalCountText, "2");
  EXPECT_EQ(net.modpro.find("procedure stat;"), std::string::npos);
}

TEST(StatisticsRecords, ExitNodesTakeConsecutiveSlots) {
  NetworkFixture net({{"S", 'I', 2, "X"}, {"X", 'E', 2, "", "s"}, {"T", 'I', 1, "Y"}, {"Y", 'E', 1, "", "s"}});
  net.Organise();
  EXPECT_EQ(NetworkFixture::Between(Records(net), "(nom:", "const _n_list"),
            "(nom:'X';ind:2;el:1;il:-1),(nom:'Y';ind:1;el:3;il:-3));\n"
            "_n_es:integer=2;\n"
            "var _nulle:array[1..1] of integer;\n"
            "var _tmps:array[1..3] of real;_t2ps:array[1..3] of real;\n"
            "_txps:array[1..3] of real;_tips:array[1..3] of real;\n");
  EXPECT_EQ(net.s.NodeTable[2].StatisticsIndexText, "1");
  EXPECT_EQ(net.s.NodeTable[4].StatisticsIndexText, "3");
  EXPECT_EQ(net.s.TransitCountText, "3");
  EXPECT_EQ(net.s.NodeTable[1].StatisticsIndexText, " ");  // no statistics on S
}

// Statistics variables B (an array of 3) and A, declared in that order, and C without
// statistics: the tables follow the symbol tree, A before B.
void DeclareVariable(TranslatorState& s, const char* name, int elements, bool statistic) {
  STVNAME(s, true, name);
  s.NewEntry->TYP = s.SharedTexts.Keep(elements == 1 ? "REAL" : "ARRAY");
  s.NewEntry->ElementCount = elements;
  s.NewEntry->IsStatistic = statistic;
}

TEST(StatisticsRecords, VariablesInSymbolTreeOrder) {
  struct Case {
    const char* name;
    int statVarCount;  // as the STATISTICS declaration counted
  };
  // A variable named twice in STATISTICS is counted twice there but has one entry: the table
  // declares the entries it holds.
  for (const Case& c : {Case{"as declared", 2}, Case{"a variable named twice", 3}}) {
    SCOPED_TRACE(c.name);
    NetworkFixture net({{"A1", 'A'}});
    DeclareVariable(net.s, "B", 3, true);
    DeclareVariable(net.s, "C", 1, false);
    DeclareVariable(net.s, "A", 1, true);
    net.s.StatVarCount = c.statVarCount;
    net.s.StatValueCount = c.statVarCount == 2 ? 4 : 5;
    net.s.StatisticsDeclared = true;
    net.Organise();
    EXPECT_EQ(NetworkFixture::Between(Records(net), "const _ov"),
              "const _ov:array[1..2] of record nom:_st80;ind:integer end=(\n"
              "(nom:'A';ind:1),(nom:'B';ind:3));\n"
              "_n_ves:integer=2; _n_vest:integer=4;\n"
              "\n"
              "var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..4] of real;\n"
              "_nvv:array[1..4] of integer;\n"
              "var _vas,_t2:array[1..4] of real;\n"
              "\n");
    EXPECT_EQ(Aesva(net),
              "procedure _aesva; var _ki:integer;  begin _vas[1]:=A ;\n"
              "for _ki:=1 to 3 do begin _vas[2+_ki-1]:=B[_ki];\n"
              "end;\n"
              "end;\n");
    net.s.ItemText.assign("B");
    BUSIDAR(net.s);
    EXPECT_EQ(net.s.FoundEntry->FirstNumber, 2);
    EXPECT_EQ(net.s.StatVarCount, 2);
    EXPECT_EQ(net.s.StatValueCountText, "4");
  }
}

}  // namespace
}  // namespace talc
