// The content area's page: the cards of the displayed section and page.
#pragma once

// Draws the page of (section, page id) into the current window at its
// cursor; a pair with no page draws nothing.
void RenderPage(int section, int page_id);
