// The view's printout rendered into bitmaps as the print preview renders it: no printer and no
// print service are needed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/print.h>

#include "app/hit_indicator.h"
#include "app/printing/print_face.h"
#include "app/printing/view_printout.h"
#include "app/zanod_view.h"
#include "platform/wx/font_faces.h"
#include "platform/wx/wx_text.h"

namespace {

// DrawnLines draws its reference pictures at this size. They are compared with the printed page
// pixel for pixel, so another size than the printout's would shift the ink and spoil the
// comparison.
constexpr int kViewPointSize = 10;

// Kana, Latin letters and brackets, whose widths differ between the proportional print face
// and the fixed face of the screen.
const std::vector<std::string> kResultLines = {
    "検索キー：［学］ (Gaku) かなカナ",
    "[Kokin-0012] ひさかたのひかりのどけき【学】はるのひに",
    "[Shin-1234] abcdefghijklmnopqrstuvwxyz あいうえお",
};

// Every line ends in CR LF, the last one too, so the document closes with an empty line that
// leaves no ink. The conversion's result is dereferenced as it is: the lines may hold only
// characters that code page 932 has.
std::string Cp932Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return *WxToCp932(Utf8ToWx(text));
}

// The dark pixels of a picture.
std::vector<bool> Ink(const wxImage& image) {
    std::vector<bool> ink;
    for (int y = 0; y < image.GetHeight(); ++y) {
        // Text is black on white, so red alone gives the brightness. The greys of smoothed edges
        // are split in the middle: 127 is ink, 128 is paper.
        for (int x = 0; x < image.GetWidth(); ++x) ink.push_back(image.GetRed(x, y) < 128);
    }
    return ink;
}

// The share of the ink of two pictures of one size that only one of them has: 0 when they
// are the same.
double Distance(const wxImage& a, const wxImage& b) {
    const std::vector<bool> inkA = Ink(a);
    const std::vector<bool> inkB = Ink(b);
    std::size_t either = 0;
    std::size_t one = 0;
    for (std::size_t i = 0; i < inkA.size(); ++i) {
        // With ink at pixels 1, 2, 3 in one picture and 2, 3, 4 in the other, either is 4 and one
        // is 2: a distance of 0.5. Pictures without common ink are 1 apart.
        either += inkA[i] || inkB[i];
        one += inkA[i] != inkB[i];
    }
    // Two blank pictures would otherwise divide 0 by 0, and a NaN makes every later comparison
    // false.
    return either == 0 ? 0.0 : static_cast<double>(one) / static_cast<double>(either);
}

// Lines drawn one below the other, each as tall as the face's characters.
wxImage DrawnLines(const std::vector<std::string>& lines, std::string_view face, wxSize size) {
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(JapaneseFont(face, kViewPointSize));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        dc.DrawText(Utf8ToWx(lines[i]), 0, static_cast<int>(i) * dc.GetCharHeight());
    }
    // The bitmap has to leave the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// The bands of rows with ink, one per line of text.
int TextRows(const wxImage& image) {
    int rows = 0;
    bool inRow = false;
    for (int y = 0; y < image.GetHeight(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.GetWidth() && !ink; ++x) ink = image.GetRed(x, y) < 128;
        // Only the first inked row of a band counts: blank, ink, ink, blank, ink gives 2. Two
        // lines of text with no blank row between them would count as one.
        rows += ink && !inRow;
        inRow = ink;
    }
    return rows;
}

class PrintPageTest : public testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "print", wxDefaultPosition, wxSize(500, 400));
        view_ = new CZanodView(frame_);
        frame_->Show();
        // Margins are in millimetres.
        pageSetup_.SetMarginTopLeft(wxPoint(20, 20));
        pageSetup_.SetMarginBottomRight(wxPoint(20, 20));
    }
    // The view is the frame's child and goes with it. Previews refer to the view, so they must be
    // gone by now; as locals of the tests they are.
    void TearDown() override { frame_->Destroy(); }

    std::unique_ptr<wxPrintPreview> Preview(const std::shared_ptr<CPrintFace>& face) {
        wxPrintDialogData data(pageSetup_.GetPrintData());
        // The preview owns the printout given to it. The null stands for the second printout, the
        // one for real printing, which these tests don't need here.
        auto preview =
            std::make_unique<wxPrintPreview>(new CViewPrintout("zanod", *view_, face, pageSetup_), nullptr, &data);
        EXPECT_TRUE(preview->IsOk());
        return preview;
    }

    // Every page of the preview's printout, a pixel of the bitmap a pixel of the screen (the
    // preview at its natural size); the text's place on the page in textArea.
    std::vector<wxImage> RenderPages(wxPrintPreview& preview, wxRect& textArea) {
        wxPrintout& printout = *preview.GetPrintout();
        int screenPpi = 0, printerPpi = 0, unused = 0, width = 0, height = 0;
        printout.GetPPIScreen(&screenPpi, &unused);
        printout.GetPPIPrinter(&printerPpi, &unused);
        printout.GetPageSizePixels(&width, &height);
        // Multiplying first keeps the loss below one pixel: 4960 printer pixels at 600 per inch
        // become 793 on a screen of 96.
        const wxSize size(width * screenPpi / printerPpi, height * screenPpi / printerPpi);
        std::vector<wxImage> pages;
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        // The last page is known only once page 1 has been prepared, so the empty list lets the
        // first round in.
        for (int page = 1; pages.empty() || page <= maxPage; ++page) {
            wxBitmap bitmap(size);
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // The printout needs its device context before it prepares, and its page range is
            // asked for only after that.
            printout.SetDC(&dc);
            if (page == 1) {
                printout.OnPreparePrinting();
                printout.GetPageInfo(&minPage, &maxPage, &from, &to);
                EXPECT_EQ(minPage, 1);
                EXPECT_TRUE(printout.OnBeginDocument(minPage, maxPage));
            }
            EXPECT_TRUE(printout.HasPage(page));
            EXPECT_TRUE(printout.OnPrintPage(page));
            // The rectangle is in the logical units of the current device context, so it is taken
            // after the page is drawn and before the context is withdrawn.
            textArea = printout.GetLogicalPageMarginsRect(pageSetup_);
            // The device context dies with this round of the loop; the printout must not keep a
            // pointer to it.
            printout.SetDC(nullptr);
            dc.SelectObject(wxNullBitmap);
            pages.push_back(bitmap.ConvertToImage());
        }
        EXPECT_FALSE(printout.HasPage(maxPage + 1));
        return pages;
    }

    wxFrame* frame_ = nullptr;
    CZanodView* view_ = nullptr;
    // The printouts and the textArea calculation use the same margins from here, so the cut-out in
    // the first test starts where the text does.
    wxPageSetupDialogData pageSetup_;
};

}  // namespace

TEST_F(PrintPageTest, ThePageShowsTheFirstLinesInThePrintFace) {
    view_->SetDocumentText(Cp932Text(kResultLines));
    const auto preview = Preview(std::make_shared<CPrintFace>(*view_));
    wxRect textArea;
    const std::vector<wxImage> pages = RenderPages(*preview, textArea);
    ASSERT_EQ(pages.size(), 1u);

    // The top quarter of the text area is compared, which leaves the margins out.
    const wxSize linesSize(textArea.width, textArea.height / 4);
    const wxImage printed = pages[0].GetSubImage(wxRect(textArea.GetTopLeft(), linesSize));
    const double asPrinted = Distance(printed, DrawnLines(kResultLines, "MS Pゴシック", linesSize));
    const double inScreenFace = Distance(printed, DrawnLines(kResultLines, kFixedGothic, linesSize));
    // The same lines in reverse order: the right face with the wrong text must be further off than
    // the right text.
    const std::vector<std::string> otherLines(kResultLines.rbegin(), kResultLines.rend());
    const double otherText = Distance(printed, DrawnLines(otherLines, "MS Pゴシック", linesSize));
    // The distances are only compared with each other, since smoothing and spacing may keep even
    // the right picture from reaching 0.
    EXPECT_LT(asPrinted, inScreenFace);
    EXPECT_LT(asPrinted, otherText);
}

TEST_F(PrintPageTest, EveryLineIsOnExactlyOnePage) {
    std::vector<std::string> lines;
    for (int line = 1; line <= 150; ++line) lines.push_back("行 " + std::to_string(line) + " あいうえお abc");
    view_->SetDocumentText(Cp932Text(lines));
    const auto preview = Preview(std::make_shared<CPrintFace>(*view_));
    wxRect textArea;
    const std::vector<wxImage> pages = RenderPages(*preview, textArea);
    EXPECT_GT(pages.size(), 1u);
    int rows = 0;
    for (const wxImage& page : pages) rows += TextRows(page);
    // A line lost at a page break would make 149 and one printed twice 151. The lines are short,
    // so that none wraps into a second band.
    EXPECT_EQ(rows, static_cast<int>(lines.size()));
}

TEST_F(PrintPageTest, AnEmptyViewPrintsOneBlankPage) {
    const auto preview = Preview(std::make_shared<CPrintFace>(*view_));
    wxRect textArea;
    const std::vector<wxImage> pages = RenderPages(*preview, textArea);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(TextRows(pages[0]), 0);
}

TEST_F(PrintPageTest, WhileTheJobRunsTheTextIsInThePrintFaceAndAfterwardsAllComesBack) {
    view_->SetDocumentText(Cp932Text(kResultLines));
    view_->SetAnchor(9);
    // The caret stands before the anchor, so a restore that swapped the two or dropped the
    // selection would show.
    view_->SetCurrentPos(5);
    const wxString screenFace = view_->StyleGetFaceName(0);
    ASSERT_EQ(screenFace, InstalledFace(kFixedGothic));
    const auto expectView = [&](const wxString& face) {
        // Style 0 holds its own copy of the default style's face, so both are read.
        for (const int style : {wxSTC_STYLE_DEFAULT, 0}) EXPECT_EQ(view_->StyleGetFaceName(style), face);
        EXPECT_EQ(view_->GetAnchor(), 9);
        EXPECT_EQ(view_->GetCurrentPos(), 5);
    };
    {
        // A preview's two printouts share the job.
        const auto face = std::make_shared<CPrintFace>(*view_);
        wxPrintDialogData data(pageSetup_.GetPrintData());
        wxPrintPreview preview(new CViewPrintout("zanod", *view_, face, pageSetup_),
                               new CViewPrintout("zanod", *view_, face, pageSetup_), &data);
        wxRect textArea;
        RenderPages(preview, textArea);
        expectView(InstalledFace("MS Pゴシック"));
        // Preparing the second printout must not take the print face for the screen's: the check
        // after the block would then find the wrong face restored.
        preview.GetPrintoutForPrinting()->OnPreparePrinting();
        expectView(InstalledFace("MS Pゴシック"));
    }
    // The block's end has released the preview, its printouts and the last reference to the face,
    // which ends the job.
    expectView(screenFace);
}

// The marks of a result's hits are the screen's: the printed page is black on white.
TEST_F(PrintPageTest, TheHitsArePrintedWithoutTheirMarks) {
    view_->SetDocumentText(Cp932Text({"検索キー：［学］", "検索結果：",
                                      "[Kokin-0012]　ひさかたのひかりのどけき［学］はるのひに",
                                      "[Shin-1234]　　ひさかたのひかりのどけき［学］はるのひに"}));
    const auto colouredPixels = [&](const std::shared_ptr<CPrintFace>& face) {
        const auto preview = Preview(face);
        wxRect textArea;
        int coloured = 0;
        for (const wxImage& page : RenderPages(*preview, textArea)) {
            for (int y = 0; y < page.GetHeight(); ++y) {
                for (int x = 0; x < page.GetWidth(); ++x) {
                    // Black, white and grey have equal channels and give 0; a pixel with red 255
                    // and blue 120 gives 135 and counts.
                    coloured += page.GetRed(x, y) - page.GetBlue(x, y) > 60;
                }
            }
        }
        return coloured;
    };
    EXPECT_EQ(colouredPixels(std::make_shared<CPrintFace>(*view_)), 0);
    // Were the marks printed, the page would show them.
    const auto marking = std::make_shared<CPrintFace>(*view_);
    // The job is begun by hand so that the style set next outlasts the printout's own preparation.
    // This proves that the count of 0 above could have failed.
    marking->Begin();
    view_->IndicatorSetStyle(kHitIndicator, wxSTC_INDIC_STRAIGHTBOX);
    EXPECT_GT(colouredPixels(marking), 0);
}
