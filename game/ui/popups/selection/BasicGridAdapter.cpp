/*
 * Feeds the virtualised level grid and scrolls it to a requested level. Start creates the data
 * list and starts a delayed fetch, whose models go through OnDataRetrieved into that list. A
 * scroll asked for before then is remembered in pendingScroll_ and carried out when the models
 * arrive.
 */
#include "game/ui/popups/selection/BasicGridAdapter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/Config.h"
#include "game/ui/popups/selection/LevelListRules.h"

namespace game {

void MyGridItemViewsHolder::CollectViews() {
  engine::Transform* view = root->Find("itemLevelView");
  itemLevel = view ? view->gameObject().GetComponent<ItemLevel>() : nullptr;
}

void BasicGridAdapter::Start() {
  // Models() reads as empty until this list exists, and OnEnable uses the null pointer to tell
  // that Start has not run yet.
  data_ = std::make_shared<Data>(*this);
  GridAdapter::Start();
  RetrieveDataAndUpdate(kLevelListCount);
}

void BasicGridAdapter::OnEnable() {
  // Hidden before its levels came, the grid lost its fetch with its sequences: fetch again.
  if (data_ && Models().empty()) RetrieveDataAndUpdate(kLevelListCount);
}

const std::vector<MyGridItemModel>& BasicGridAdapter::Models() const {
  static const std::vector<MyGridItemModel> none;
  return data_ ? data_->List() : none;
}

void BasicGridAdapter::RetrieveDataAndUpdate(int count) {
  StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

engine::Coroutine BasicGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
  co_await engine::WaitForSeconds(0.5f);
  std::vector<MyGridItemModel> models;
  // The stars are read after the wait, so results recorded during that half second are included.
  for (const InfoLevel& info : ListLevels(count, Config::currDic_LevelStars))
    models.push_back({info});
  OnDataRetrieved(std::move(models));
}

void BasicGridAdapter::OnDataRetrieved(std::vector<MyGridItemModel> items) {
  if (!data_) return;
  data_->InsertItemsAtEnd(std::move(items));
  if (pendingScroll_) ScrollToLevel(*pendingScroll_);
}

void BasicGridAdapter::ScrollToLevel(int level) {
  // Stored before the check so that an early request survives; a newer one replaces it, and only
  // the last level asked for is scrolled to.
  pendingScroll_ = level;
  if (Models().empty()) return;
  pendingScroll_ = std::nullopt;
  ResetItems(GetItemsCount());  // every live tile drawn again for the profile as it is now
  ScrollTo(OpeningItem(level, ColumnCount(), static_cast<int>(Models().size())));
}

void BasicGridAdapter::UpdateCellViewsHolder(MyGridItemViewsHolder& holder) {
  // Guards the lookup below against a cell whose index lies outside the current list, for example
  // while the list is still empty.
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(Models().size())) return;
  const InfoLevel& info = Models()[static_cast<std::size_t>(holder.ItemIndex)].infoLevel;
  holder.root->gameObject().SetName("level" + std::to_string(info.level));
  if (holder.itemLevel) holder.itemLevel->SetInitItemLevel(info);
}

}  // namespace game
