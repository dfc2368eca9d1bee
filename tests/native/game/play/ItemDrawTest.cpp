// The item as it lies on the stage: a zoom of 0 in its palette record is
// taken as 1, and its icon comes from the icon sheet's cell by number.

#include <gtest/gtest.h>

#include "native/game/play/DrawFixture.h"

TEST(ItemDraw, ZoomZeroIsOneAndTheIconCellFollowsItsNumber)
{
    sDrawFixture f({
        "........",
        "........",
        "########",
    });
    cEdItem record;
    record.m_GraphicNo = 3;
    record.m_Giant = 0;
    record.m_MarkMode = 1;  // the icon shown
    record.m_MarkNo = 16;   // second column, second row
    cItemActor item;
    item.Setup(f.Scene.m_World, record, 50, 0);
    EXPECT_EQ(record.m_Giant, 1);  // mended in the palette record itself
    EXPECT_EQ(item.m_Item.m_Giant, 1);
    EXPECT_EQ(item.m_Width, item.m_BaseW);
    item.PlaceOnCell(f.Scene.m_Field, 3, 1);
    item.UpdateScreenRect(f.Scene.m_Field);
    f.Record();
    item.Draw(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Row(kSurfaceBlock), 1);
    const std::vector<sDrawCall> icons = f.CopiesFrom(f.Row(kSurfaceMark));
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].Op, eDrawOp::Blt);
    EXPECT_EQ(icons[0].SrcX, 32);
    EXPECT_EQ(icons[0].SrcY, 32);
    EXPECT_EQ(icons[0].W, 32);
    EXPECT_EQ(icons[0].H, 32);
}
