// The code template table gives each producer its row byte for byte, blanks included.
#include "driver/code_templates.h"

#include <gtest/gtest.h>

#include <string_view>

namespace talc {
namespace {

// Pairs a row number of the table with the text that row must hold.
struct RowCase {
  int row;
  std::string_view text;
};

TEST(CodeTemplateTest, RowsHoldTheirExactText) {
  // Blanks count: row 20 ends in one, row 30 has one at each side and row 178 ends in two. Row 3
  // lies inside the table and is still empty.
  const RowCase cases[] = {
      {1, "type _pfr*=^_f*;_f*=record gt,use,et,xt:real;"},
      {3, ""},  // quoted nowhere
      {20, "begin "},
      {30, " end "},
      {76, "while *  do begin "},
      {178, "if (_n=/) and _ci1 and (ino=iev) then begin  "},
      {316, "_tran(#,*,.,'/',$,&);"},
      {374, "_inar(_par,&,#,/,.,@,%,'"},
      {425, " "},
      {466, "_ar9=record al:array[1..10] of longint; r:string[87] end;"},
      {488, "uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,"},
      {513, "IF (_N=n) AND _CI1 OR _BB THEN _REVNO; END;END;END;"},
      {515, "const N_*:integer=&; _nv_*:integer=#;"},
      {529, "_nomars:='$CON1';AssignFile(_ars,_nomars); rewrite(_ars);"},
      {530, "memoview,Dialogs"},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(CodeTemplate(c.row), c.text) << "row " << c.row;
  }
}

TEST(CodeTemplateTest, RowsOutsideTheTableAreEmpty) {
  // Rows are numbered from 1, so 0 is the nearest number below the table and kTemplateRows + 1 the
  // nearest above it.
  for (int row : {-1, 0, kTemplateRows + 1}) {
    EXPECT_TRUE(CodeTemplate(row).empty()) << "row " << row;
  }
}

}  // namespace
}  // namespace talc
